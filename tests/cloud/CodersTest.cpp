/*
 * Checks the digest, the cipher and the text codings against known answers and by round trips. The
 * published vectors pin down the exact output of MD5 and AES, which a round trip alone can't do,
 * since two matching mistakes would cancel out. The other tests mostly encode, decode and compare,
 * then hand damaged text to the decoders. Apart from the key of getEncodeKey() they share no
 * state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "BuildSettings.h"
#include "cloud/coders/AES.h"
#include "cloud/coders/Md5.h"
#include "cloud/coders/QrPayload.h"
#include "cloud/coders/UDCoder.h"
#include "engine/base/Text.h"
#include "platform/entries/HashEntries.h"
#include "support/TextOnlyJni.h"

namespace quorrix::test {
namespace {

// Expects exactly 32 hex digits, which make 16 bytes: the copy is bounded by the decoded bytes,
// not by the size of the block.
AES::Block block(const char* hex) {
    std::string bytes;
    AES::hexToUChar(hex, &bytes);
    AES::Block result;
    std::ranges::copy(bytes, result.begin());
    return result;
}

TEST(Md5, AgreesWithThePublishedVectors) {
    // 80 bytes exceed one 64-byte MD5 block. The 62-byte vector needs a second block too, because
    // its padding and 8-byte length no longer fit.
    std::string eightyDigits;
    for (int i = 0; i < 8; ++i) eightyDigits += "1234567890";
    const std::pair<std::string, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {eightyDigits, "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : vectors) EXPECT_EQ(md5Hex(message), digest);
}

// The emoji takes four bytes in true UTF-8 but six in Java's modified form, as two surrogates, so
// the digests agree only if the text is converted before hashing.
TEST(Md5, TheJavaSidesDigestIsOfTrueUtf8AndTheSalt) {
    EXPECT_EQ(enter(Java_com_zarvell_snsutils_SNSJNIHelper_getHashOfString, "a😀"),
              md5Hex(concat("a😀", settings::kHashSalt)));
    EXPECT_EQ(enter(Java_com_zarvell_snsutils_SNSJNIHelper_getHashOfStringCommon, nullptr), settings::kCommonSalt);
}

TEST(Aes, AgreesWithThePublishedVectors) {
    const char* const vectors[][3] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a", "3ad77bb40d7a3660a89ecaf32466ef97"},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        const AES aes(block(key));
        AES::Block data = block(plain);
        aes.Cipher(data);
        EXPECT_EQ(data, block(cipher));
        aes.InvCipher(data);
        EXPECT_EQ(data, block(plain));
    }
}

TEST(Aes, TextsComeBackEvenWhenTheirCipherHoldsAZeroByte) {
    const AES aes(getEncodeKey());
    std::string hex, text;
    // 300 texts give about eighteen such ciphers, each of which would come back cut short if it
    // were handled as a C string.
    for (int i = 0; i < 300; ++i) {  // One cipher in sixteen holds one.
        aes.Cipher(toText(i).c_str(), hex);
        ASSERT_EQ(hex.size(), 32u);
        aes.InvCipher(hex.c_str(), text);
        ASSERT_EQ(text, toText(i));
    }
    // What damaged hex decodes to is left open; the result must only stay within one block.
    for (const char* damaged : {"", "A", "AB", "0#", static_cast<const char*>(nullptr)}) {
        aes.InvCipher(damaged, text);
        EXPECT_LE(text.size(), 16u);
    }
}

TEST(Aes, BuffersAreCodedInWholeBlocksOnly) {
    const AES aes(getEncodeKey());
    // 17 + 15 bytes fill two blocks, and the 4 bytes of "tail" are too few for a third.
    std::string buffer = std::string(17, 'a') + std::string(15, '\0') + "tail";
    const std::string plain = buffer;
    // A length of 0 still reaches the second block, and the 1000 below is more than the 36 bytes
    // there are.
    aes.Cipher(buffer, 0);
    EXPECT_NE(buffer.substr(16, 16), plain.substr(16, 16));
    aes.InvCipher(buffer, 1000);
    EXPECT_EQ(buffer, plain);
}

TEST(Aes, HexConversionsReportWhatIsWrong) {
    std::string out;
    EXPECT_EQ(AES::hexToUChar("ABC", &out), -2);
    EXPECT_EQ(AES::hexToUChar(nullptr, &out), -1);
    // G counts as 16, so "0G" gives 0x10; "41" gives A, and the # ends the conversion with -3.
    EXPECT_EQ(AES::hexToUChar("0G410#", &out), -3);
    // Two literals, because in a single one the A would be read as a further digit of the hex
    // escape.
    EXPECT_EQ(out,
              "\x10"
              "A");
    EXPECT_EQ(AES::strToHex("", &out), -2);
    // A byte above 0x7f must give two digits, without its sign spreading into more.
    EXPECT_EQ(AES::strToHex("z\xff", &out), 0);
    EXPECT_EQ(out, "7AFF");
}

TEST(UDCoder, CodesByTheRepeatingKeyAndBack) {
    // 0x10 ^ (0x10 + 'a') and 0xf0 ^ (0xf0 + 'b'), then the first key byte again.
    const std::string key = UDCoder::stringToASCII("\x10\xf0");
    // Sums are cut to a byte: 0xf0 + 0x62 is 0x152, kept as 0x52, and 0x52 ^ 0xf0 is 0xa2.
    EXPECT_EQ(UDCoder::encodeBytesWithSecret("abc", key.c_str()), "61a263");
    // The odd last digit is dropped.
    EXPECT_EQ(UDCoder::decodeBytesWithSecret("61a26", key.c_str()), "ab");

    std::string everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    // Whatever key an empty, one-digit or null text yields, both directions must derive the same
    // one.
    for (const char* keyText : {key.c_str(), "", "7", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(UDCoder::decodeBytesWithSecret(UDCoder::encodeBytesWithSecret(everyByte, keyText), keyText),
                  everyByte);
    }
}

TEST(UDCoder, DocumentsNeedTheirHeader) {
    EXPECT_EQ(UDCoder::encodeDocumentBytes(""), "udoc001");
    EXPECT_EQ(UDCoder::decodeDocumentBytes(UDCoder::encodeDocumentBytes("{é}")->c_str()), "{é}");
    // A header cut short, another header before valid hex, and no text at all.
    for (const char* text : {"udoc00", "udoc0026162", ""}) EXPECT_FALSE(UDCoder::decodeDocumentBytes(text));
}

TEST(QrPayload, TextsComeBackAndForeignCodesDoNot) {
    // The lengths lie on both sides of the 16-byte block. A full block gets no extra padding
    // block: 16 bytes give 32 digits, 17 give 64.
    for (const auto& [length, digits] : {std::pair<size_t, size_t>{0, 0}, {1, 32}, {16, 32}, {17, 64}}) {
        const std::string text(length, 'q');
        const OptionalText payload = encodeBytes(text.c_str(), getEncodeKey());
        EXPECT_EQ(payload->size(), digits);
        EXPECT_EQ(decodeBytes(payload->c_str(), getEncodeKey()), text);
    }
    // The last code has 32 characters, the length of a one-block payload, so it must be refused
    // for its characters and not for its length.
    for (const char* code : {"a", "abcd", "https://example.invalid/abcdefgh"})
        EXPECT_FALSE(decodeBytes(code, getEncodeKey()));
}

}  // namespace
}  // namespace quorrix::test
