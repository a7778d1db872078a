/*
 * Converts bytes to Base64 and back by shifting them through a 32-bit accumulator, where `pending`
 * counts the low bits not yet written out. Older bits simply fall off the top.
 */
#include "engine/base/Base64.h"

#include <cctype>
#include <cstdint>

namespace quorrix {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int pending = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // The byte 77 ("M") gives 77 >> 2 = 19, "T", and leaves two bits pending.
        for (pending += 8; pending >= 6; pending -= 6) text += kDigits[bits >> (pending - 6) & 63];
    }
    // Fills the last digit with zero bits on the right: the 01 left from "M" becomes 16, "Q", and
    // the result is "TQ==".
    if (pending > 0) text += kDigits[bits << (6 - pending) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int pending = 0;
    for (const uint8_t c : text.substr(0, text.find('='))) {
        if (std::isspace(c)) continue;
        const size_t digit = kDigits.find(char(c));
        if (digit == kDigits.npos) return std::nullopt;
        bits = bits << 6 | digit;
        for (pending += 6; pending >= 8; pending -= 8) bytes += char(bits >> (pending - 8));
    }
    // Whole input leaves 0, 2 or 4 bits over. Six mean a lone last digit, too short for a byte.
    return pending < 6 ? std::optional(bytes) : std::nullopt;
}

}  // namespace quorrix
