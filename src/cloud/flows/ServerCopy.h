#pragma once

#include <string_view>

#include "engine/base/OptionalText.h"

namespace quorrix {

/// What the prompts and the version check read out of a save as the server keeps it: a prefix of 36 characters, then
/// {"extInfo": {...}, "gameData": "..."}. A copy that is not of this form tells nothing.
struct ServerCopy {
    explicit ServerCopy(std::string_view text);

    int documentVersion = 0;
    /// The account's name, or else its id.
    OptionalText owner;
    OptionalText gameData;
};

}  // namespace quorrix
