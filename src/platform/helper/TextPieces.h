#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorrix {

/// Appends the pieces that a line reader would give: an empty text has none, and a last delimiter starts no new one.
void split(std::string_view text, char delimiter, std::vector<std::string>& pieces);
std::vector<std::string> split(std::string_view text, char delimiter);

/// Replaces every `from` in place and answers a copy. What was put in is not searched again; an empty `from` is
/// found nowhere.
std::string replace(std::string& text, std::string_view from, std::string_view to);

}  // namespace quorrix
