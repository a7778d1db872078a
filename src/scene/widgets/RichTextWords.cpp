/*
 * Splits a rich text into the tokens between which a line may wrap. `utf8_to_wordset` has
 * `utf8_to_charset` cut the bytes into characters, then walks over these once, gathering a word
 * until `endWord` moves it to the list. Tags can be compared character by character because they
 * are plain ASCII, one byte to a character.
 */
#include "scene/widgets/RichTextWords.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace quorrix {
namespace {

constexpr int kLongestCharacter = 6;

int lengthByLeadByte(char lead) {
    // The leading one bits give the length: 0xE4 has three, so it opens three bytes. ASCII has
    // none, but the lower bound still takes one byte, without which `utf8_to_charset` would never
    // finish.
    return std::clamp(std::countl_one(static_cast<unsigned char>(lead)), 1, kLongestCharacter);
}

/// The position just after the tagged image that opens at `start`, or 0 when none does.
int endOfImage(const std::vector<std::string>& characters, int start) {
    // A real end lies beyond both tags, so 0 is free to mean that there is no image.
    if (!is_equal_to_text(kImageOpenTag, characters, start)) return 0;
    for (int at = start + static_cast<int>(kImageOpenTag.size()); at < std::ssize(characters); ++at) {
        if (is_equal_to_text(kImageCloseTag, characters, at)) return at + static_cast<int>(kImageCloseTag.size());
    }
    return 0;
}

}  // namespace

int utf8_to_charset(std::string_view text, std::vector<std::string>& characters) {
    while (!text.empty()) text.remove_prefix(characters.emplace_back(text.substr(0, lengthByLeadByte(text[0]))).size());
    return static_cast<int>(characters.size());
}

bool is_equal_to_text(std::string_view text, const std::vector<std::string>& characters, int start) {
    // `std::equal` reads as many characters as `text` has bytes, so they have to exist.
    if (start < 0 || start + std::ssize(text) > std::ssize(characters)) return false;
    return std::equal(text.begin(), text.end(), characters.begin() + start,
                      [](char byte, const std::string& character) { return character == std::string_view(&byte, 1); });
}

void replaceString(std::string& text, std::string_view from, std::string_view to) {
    if (to.find(from) != to.npos) return;  // It would never finish. An empty `from` is found too.
    // Each search starts at the front again and so finds matches that a replacement creates:
    // taking "ab" out of "aabb" leaves nothing.
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) text.replace(at, from.size(), to);
}

int utf8_to_wordset(std::string_view text, std::vector<std::string>& tokens) {
    std::vector<std::string> characters;
    const int count = utf8_to_charset(text, characters);
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) tokens.push_back(std::exchange(word, {}));
    };

    for (int i = 0; i < count; ++i) {
        const std::string& character = characters[i];
        // Only a space after a word ends it. A further one opens the next word: "a", two spaces
        // and "b" give "a " and " b".
        if (character == " " && !word.empty()) {
            word += character;
            endWord();
        } else if (character == "\n" || character == "\r") {
            endWord();
            tokens.push_back(character);
        } else if (const int end = endOfImage(characters, i)) {
            endWord();
            tokens.push_back(std::accumulate(characters.begin() + i, characters.begin() + end, std::string()));
            // The loop's own increment then leads to the first character after the image.
            i = end - 1;
        } else {
            // Only the word before is closed; ASCII that follows joins this character: "abéc"
            // gives "ab" and "éc".
            if (character.size() > 1) endWord();
            word += character;
        }
    }
    endWord();
    return static_cast<int>(tokens.size());
}

}  // namespace quorrix
