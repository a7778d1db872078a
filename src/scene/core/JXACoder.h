#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorrix::JXANIM {

/// Turns text into a masked hexadecimal form and back. It hides text from a glance; it is not encryption.
class JXACoder {
public:
    /// Two lower-case hex digits per byte, each byte masked.
    static std::string stringToASCII(std::string_view text);
    /// The inverse. Decoding ends at the first group that is not hexadecimal.
    static std::string ASCIIToString(std::string_view hex);

    /// The keyed hexadecimal form. `key` is in the form of `stringToASCII`; an empty one selects the built-in key.
    static std::string encodeBytesWithSecret(std::string_view bytes, std::string_view key = {});
    static std::string decodeBytesWithSecret(std::string_view hex, std::string_view key = {});

    static bool isStringStartWithHeader(std::string_view text, std::string_view header);

    /// The document header followed by the text under the built-in key.
    static std::string encodeDocumentBytes(std::string_view text);
    /// Nothing when the header is missing.
    static std::optional<std::string> decodeDocumentBytes(std::string_view text);
};

}  // namespace quorrix::JXANIM
