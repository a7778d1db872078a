#pragma once

#include "engine/base/OptionalText.h"

namespace quorrix {

// What the application object tells the entry points about itself.

/// Set once during the launch. Until then nearly every entry point does nothing.
inline bool gInitialized = false;
inline bool isLoadingDone = false;
/// The folder name of the resolution class in use, such as "2x"; no text until one is chosen.
inline OptionalText gResolutionDir;

}  // namespace quorrix
