#pragma once

namespace quorrix {

/// The first synchronisation of a run; a successful one also takes in the server's messages.
void syncAtLaunch();
void syncOnReturn();

}  // namespace quorrix
