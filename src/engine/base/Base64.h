#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorrix {

std::string base64Encode(std::string_view bytes);
/// Skips white space and stops at the padding. Nothing if the text holds any other foreign character or is cut.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace quorrix
