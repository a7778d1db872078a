#pragma once

#include "cloud/UserDocumentManager.h"
#include "engine/base/Values.h"

namespace quorrix {

/// Whether a request went through and the server's reply, if there is one, names no error.
inline bool isSuccessfulReply(int status, const Dictionary* reply) {
    return status == 0 && (!reply || stringToErrorCode(reply->getString("ret")) == 0);
}

}  // namespace quorrix
