#include "scene/core/JXACoder.h"

#include <charconv>
#include <cstdint>

#include "BuildSettings.h"

namespace quorrix::JXANIM {
namespace {

constexpr std::string_view kDocumentHeader = "udoc001";
constexpr std::string_view kDigits = "0123456789abcdef";

constexpr std::string_view kMaskDigits = settings::kCoderMask;
static_assert(kMaskDigits.size() == 2 && kMaskDigits.find_first_not_of(kDigits) == std::string_view::npos,
              "the coder's mask is two lower-case hex digits");
constexpr auto kMask = static_cast<uint8_t>(kDigits.find(kMaskDigits[0]) << 4 | kDigits.find(kMaskDigits[1]));

/// Writes `code(byte, index)` for every byte as two digits.
template <typename Code>
std::string toHex(std::string_view bytes, Code code) {
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto coded = static_cast<uint8_t>(code(static_cast<uint8_t>(bytes[i]), i));
        hex += kDigits[coded >> 4];
        hex += kDigits[coded & 0xf];
    }
    return hex;
}

/// Reads groups of two digits, the last of which may be a single one, and keeps `code(group, index)`.
template <typename Code>
std::string fromHex(std::string_view hex, Code code) {
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) {
        const std::string_view group = hex.substr(at, 2);
        const char* end = group.data() + group.size();
        uint8_t value = 0;
        if (std::from_chars(group.data(), end, value, 16).ptr != end) break;
        bytes += static_cast<char>(code(value, bytes.size()));
    }
    return bytes;
}

int masked(uint8_t byte, size_t /*index*/) { return byte ^ kMask; }

std::string_view upToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

/// A key whose bytes repeat for as long as the data lasts.
class Secret {
public:
    explicit Secret(std::string_view maskedKey)
        : bytes_(upToNul(JXACoder::ASCIIToString(maskedKey.empty() ? settings::kCoderKey : maskedKey))) {}

    uint8_t operator[](size_t index) const {
        return bytes_.empty() ? 0 : static_cast<uint8_t>(bytes_[index % bytes_.size()]);
    }

private:
    std::string bytes_;
};

}  // namespace

std::string JXACoder::stringToASCII(std::string_view text) { return toHex(upToNul(text), masked); }

std::string JXACoder::ASCIIToString(std::string_view hex) { return fromHex(hex, masked); }

std::string JXACoder::encodeBytesWithSecret(std::string_view bytes, std::string_view key) {
    const Secret secret(key);
    return toHex(bytes, [&](uint8_t byte, size_t i) { return secret[i] ^ (secret[i] + byte); });
}

std::string JXACoder::decodeBytesWithSecret(std::string_view hex, std::string_view key) {
    const Secret secret(key);
    return fromHex(hex, [&](uint8_t group, size_t i) { return (secret[i] ^ group) - secret[i]; });
}

bool JXACoder::isStringStartWithHeader(std::string_view text, std::string_view header) {
    return text.starts_with(header);
}

std::string JXACoder::encodeDocumentBytes(std::string_view text) {
    return std::string(kDocumentHeader) + encodeBytesWithSecret(text);
}

std::optional<std::string> JXACoder::decodeDocumentBytes(std::string_view text) {
    if (!isStringStartWithHeader(text, kDocumentHeader)) return std::nullopt;
    return decodeBytesWithSecret(text.substr(kDocumentHeader.size()));
}

}  // namespace quorrix::JXANIM
