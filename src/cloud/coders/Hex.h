/*
 * Writes bytes as hexadecimal text, high half first, in the given digits.
 */
#pragma once

#include <string>
#include <string_view>

namespace quorrix {

inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";
inline constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";

/// Two digits for each byte.
inline std::string toHex(std::string_view bytes, std::string_view digits = kLowerHexDigits) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, so that the shift yields a valid index: 0xe9 gives 14, then 9.
    for (const unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    return hex;
}

}  // namespace quorrix
