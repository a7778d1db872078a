#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/OptionalText.h"
#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

/// The status of a request whose reply is a JSON object with at least one key; its "ret" may still name an error.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusFailed = 1;

/// What a reply's "ret" says.
enum class CloudError {
    Unknown = -1,
    None = 0,
    InvalidToken = 1,
    InvalidPassword = 2,
    InvalidPassport = 3,
    AuthBinded = 5,
    DataBinded = 6,
    DailyLimit = 7,
    InvalidSig = 8,
    DeviceLimit = 9,
};

/// The empty text is `None`.
CloudError stringToErrorCode(std::string_view ret);
/// A null reply, and one without a "ret" text, is `None`.
CloudError errorOf(const Dictionary* reply);
/// Whether a request or flow completed and the server named no error.
bool succeeded(int status, const Dictionary* reply);

inline constexpr int kHttpOk = 200;

/// The JSON object of an HTTP reply; empty unless the code is 200 and the body is one.
Ptr<Dictionary> parseReply(std::int64_t httpCode, const OptionalText& body);

/// An HTTP reply that finds its callback by its request's tag.
struct TaggedResponse {
    std::string tag;
    std::int64_t code = 0;
    std::string data;
};

}  // namespace quorrix
