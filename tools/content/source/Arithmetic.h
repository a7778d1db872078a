#pragma once

#include <optional>
#include <string_view>

namespace quorrix::content {

/// The value of a text of numbers, + - * / % and brackets; nothing if it is anything else, or not finite.
std::optional<float> evaluate(std::string_view text);

}  // namespace quorrix::content
