/*
 * Codes bytes as hexadecimal text in two reversible ways: by xor with one fixed mask, or by mixing
 * with a repeating key. Keys are themselves written in the first form and unmasked before use.
 * Document texts take the second form with the default key, behind a header without which they are
 * not decoded.
 */
#include "cloud/coders/UDCoder.h"

#include <cstdlib>

#include "BuildSettings.h"
#include "cloud/coders/Hex.h"
#include "engine/base/Text.h"

namespace quorrix {
namespace {

constexpr std::string_view kDocumentHeader = "udoc001";

static_assert(sizeof settings::kByteCoderKey > 1, "the default coder key must not be empty");

// A pair that does not start with a digit reads as 0, and a single digit left at the end counts by
// itself.
char byteAt(std::string_view hex, size_t at) {
    return char(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16));
}

// Xor undoes itself, so this serves both directions. Only the mask's low eight bits matter.
std::string masked(std::string bytes) {
    const int mask = leadingInt(settings::kByteCoderMask);
    for (char& byte : bytes) byte = char(byte ^ mask);
    return bytes;
}

// Never empty, as the callers take an index modulo its size: null and empty texts both select the
// default.
std::string keyOf(const char* keyText) {
    return UDCoder::ASCIIToString(keyText && *keyText ? keyText : settings::kByteCoderKey);
}

}  // namespace

std::string UDCoder::ASCIIToString(std::string_view hex) {
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) bytes += byteAt(hex, at);
    return masked(bytes);
}

std::string UDCoder::stringToASCII(std::string_view text) { return toHex(masked(std::string(text))); }

std::string UDCoder::encodeBytesWithSecret(std::string_view bytes, const char* keyText) {
    const std::string key = keyOf(keyText);
    std::string coded(bytes);
    for (size_t i = 0; i < coded.size(); ++i) {
        const char keyByte = key[i % key.size()];
        // Key byte 0x05 turns 0x41 into 0x46 and then 0x43. Decoding must undo the xor before the
        // addition; the cast drops any carry.
        coded[i] = char(keyByte ^ (keyByte + coded[i]));
    }
    return toHex(coded);
}

std::string UDCoder::decodeBytesWithSecret(std::string_view hex, const char* keyText) {
    const std::string key = keyOf(keyText);
    // Halving ignores an odd last digit.
    std::string bytes(hex.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char keyByte = key[i % key.size()];
        bytes[i] = char((byteAt(hex, 2 * i) ^ keyByte) - keyByte);
    }
    return bytes;
}

bool UDCoder::isStringStartWithHeader(std::string_view text, std::string_view header) {
    return text.starts_with(header);
}

OptionalText UDCoder::encodeDocumentBytes(const char* text) {
    if (text == nullptr) return std::nullopt;
    return concat(kDocumentHeader, encodeBytesWithSecret(text, nullptr));
}

OptionalText UDCoder::decodeDocumentBytes(const char* text) {
    if (text == nullptr || !isStringStartWithHeader(text, kDocumentHeader)) return std::nullopt;
    // The header check above guarantees that this offset lies within the text.
    return decodeBytesWithSecret(text + kDocumentHeader.size(), nullptr);
}

}  // namespace quorrix
