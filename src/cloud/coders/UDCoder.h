#pragma once

#include <string>
#include <string_view>

#include "engine/base/OptionalText.h"

namespace quorrix {

/// Writes bytes as lower-case hexadecimal under a repeating key. It hides a text from a glance, no more.
class UDCoder {
public:
    UDCoder() = delete;

    /// Unmasks pairs of hexadecimal digits into bytes; keys are kept in this form.
    static std::string ASCIIToString(std::string_view hex);
    static std::string stringToASCII(std::string_view text);

    /// `keyText` is in the form of `stringToASCII`; null or empty stands for the default key.
    static std::string encodeBytesWithSecret(std::string_view bytes, const char* keyText);
    /// A last digit without a partner is dropped; a pair that is not hexadecimal counts as its leading digits.
    static std::string decodeBytesWithSecret(std::string_view hex, const char* keyText);

    static bool isStringStartWithHeader(std::string_view text, std::string_view header);
    /// The header "udoc001" and the coded text. No text for null.
    static OptionalText encodeDocumentBytes(const char* text);
    /// No text unless `text` starts with the header.
    static OptionalText decodeDocumentBytes(const char* text);
};

}  // namespace quorrix
