/*
 * Cuts text at a delimiter and replaces substrings, each in one pass from left to right.
 */
#include "platform/helper/TextPieces.h"

#include <algorithm>

namespace quorrix {

void split(std::string_view text, char delimiter, std::vector<std::string>& pieces) {
    for (size_t start = 0; start < text.size();) {
        // Without a further delimiter `find` gives `npos`, which `min` turns into the end of the
        // text. "a;;b" yields "a", "" and "b".
        const size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

std::string replace(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Resuming behind the inserted text keeps the loop finite when `to` contains `from`.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace quorrix
