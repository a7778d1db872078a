#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorrix {

/// The tags around the name of an image in a rich text.
inline constexpr std::string_view kImageOpenTag = "[e]";
inline constexpr std::string_view kImageCloseTag = "[/e]";

/// Appends one text per character, as long as its lead byte says or the text lasts. Answers the list's size.
int utf8_to_charset(std::string_view text, std::vector<std::string>& characters);

/// Whether the characters from `start` on are, one by one, the bytes of `text`.
bool is_equal_to_text(std::string_view text, const std::vector<std::string>& characters, int start);

/// Replaces the first `from` again and again, until there is none. Does nothing when `to` contains `from`.
void replaceString(std::string& text, std::string_view from, std::string_view to);

/// Appends the units that a rich text wraps by, and answers the list's size. A word carries the space after it, a
/// multi-byte character starts a new word, and each line break and tagged image stands alone.
int utf8_to_wordset(std::string_view text, std::vector<std::string>& tokens);

}  // namespace quorrix
