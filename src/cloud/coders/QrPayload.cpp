/*
 * Turns text into a QR payload and back through two layers, AES over whole blocks and then
 * `UDCoder` with its default key, which decoding removes in the opposite order.
 */
#include "cloud/coders/QrPayload.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "cloud/coders/UDCoder.h"

namespace quorrix {
namespace {

constexpr size_t kDigitsPerBlock = 2 * AES::kBlockBytes;

// The one extra is the terminating zero. 32 digits decode to exactly the 16 bytes that the key
// array can take.
static_assert(sizeof settings::kQrKey == kDigitsPerBlock + 1, "the QR key must have 32 digits");

bool isPayload(std::string_view hex) {
    return hex.size() % kDigitsPerBlock == 0 &&
           std::ranges::all_of(hex, [](unsigned char digit) { return std::isxdigit(digit) != 0; });
}

}  // namespace

const AES::Key& getEncodeKey() {
    static const AES::Key key = [] {
        AES::Key bytes{};
        std::ranges::copy(UDCoder::decodeBytesWithSecret(settings::kQrKey, nullptr), bytes.begin());
        return bytes;
    }();
    return key;
}

OptionalText encodeBytes(const char* text, const AES::Key& key) {
    if (text == nullptr) return std::nullopt;
    std::string blocks = text;
    // Rounds up, so no tail is left unencrypted: 17 bytes become 32, while 16 stay 16.
    blocks.resize((blocks.size() + AES::kBlockBytes - 1) / AES::kBlockBytes * AES::kBlockBytes);
    AES(key).Cipher(blocks, blocks.size());
    return UDCoder::encodeBytesWithSecret(blocks, nullptr);
}

OptionalText decodeBytes(const char* hex, const AES::Key& key) {
    if (hex == nullptr || !isPayload(hex)) return std::nullopt;
    std::string blocks = UDCoder::decodeBytesWithSecret(hex, nullptr);
    AES(key).InvCipher(blocks, blocks.size());
    // Drops the zero fill; a text that fills its last block has none and is kept whole.
    return blocks.substr(0, blocks.find('\0'));
}

}  // namespace quorrix
