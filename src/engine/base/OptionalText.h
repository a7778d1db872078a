#pragma once

#include <optional>
#include <string>

namespace quorrix {

/// A text that may be missing altogether, which is not the same as being empty.
using OptionalText = std::optional<std::string>;

}  // namespace quorrix
