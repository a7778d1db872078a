/*
 * Escapes text for form bodies and undoes part of such escaping, byte by byte. Encoding looks each
 * byte up in one set; decoding leaves alone the escapes of letters, digits and a second set.
 */
#include "data/URLEncode.h"

#include <charconv>
#include <optional>

namespace quorrix {
namespace {

constexpr std::string_view kEscapedAscii = " !$&'*,=?@";
constexpr std::string_view kPunctuationKeptEncoded = "_@=?:;'()*+,-./$&!";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr size_t kEscapeLength = 3;

bool isAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// The byte of the escape that `text` starts with, unless it is one that stays encoded.
std::optional<char> decodeEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeLength;
    // Both digits must be hexadecimal: in "%4G" the parse stops at the G, before `end`, and the
    // text is not taken as an escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    const auto decoded = static_cast<char>(byte);
    // "%41" stands for a letter and stays as it is, while "%20" gives a space.
    if (isAlphanumeric(decoded) || kPunctuationKeptEncoded.find(decoded) != std::string_view::npos) return std::nullopt;
    return decoded;
}

}  // namespace

std::string URLEncode::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // char may be signed, which would make bytes from 0x80 negative and break both the
        // comparison and the indexing. 0xE4 splits into 14 and 4 and gives "%E4".
        const auto byte = static_cast<unsigned char>(c);
        if (c == '+') {
            encoded += "%2b";  // The one escape in lower case.
        } else if (byte >= 0x80 || kEscapedAscii.find(c) != std::string_view::npos) {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string URLEncode::UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = decodeEscape(text);
        // When an escape is refused, only its percent sign is copied here and the digits follow as
        // plain characters. Decoded output is not scanned again, so "%2541" ends as "%41".
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return decoded;
}

}  // namespace quorrix
