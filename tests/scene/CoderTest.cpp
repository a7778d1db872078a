/*
 * Checks a reversible text coder by round trips and fixed results: masked hex digits, a keyed
 * add-and-xor, and a document form that is refused without its exact header.
 */
#include <gtest/gtest.h>

#include "scene/core/JXACoder.h"

namespace quorrix::JXANIM {
namespace {

TEST(Coder, MasksEachByteAsTwoHexDigits) {
    const std::string hex = JXACoder::stringToASCII("Zé 你");
    // The text is 1 + 2 + 1 + 3 bytes in UTF-8, at two digits each.
    EXPECT_EQ(hex.size(), 14u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(JXACoder::ASCIIToString(hex), "Zé 你");
    EXPECT_NE(JXACoder::stringToASCII("A"), "41");
}

TEST(Coder, DecodesUpperCaseAndALoneLastDigitAndStopsAtAnythingElse) {
    EXPECT_EQ(JXACoder::ASCIIToString("AB7"), JXACoder::ASCIIToString("ab07"));
    EXPECT_EQ(JXACoder::ASCIIToString("ab-1cd"), JXACoder::ASCIIToString("ab"));
}

TEST(Coder, AddsAndXorsARepeatingKey) {
    const std::string key = JXACoder::stringToASCII("\x03\xf0");
    // Each byte is added to its key byte, then xored with it: 0x20 + 0xf0 wraps to 0x10, and 0x10
    // xor 0xf0 is e0. The third byte meets 0x03 again: 0xff + 0x03 wraps to 0x02, which gives 01.
    EXPECT_EQ(JXACoder::encodeBytesWithSecret("\x01\x20\xff", key), "07e001");
    EXPECT_EQ(JXACoder::decodeBytesWithSecret("07e001", key), "\x01\x20\xff");
    EXPECT_EQ(JXACoder::encodeBytesWithSecret("A", "no key"), "41");
}

TEST(Coder, ADocumentNeedsItsHeader) {
    const std::string text(50, 'q');
    const std::string document = JXACoder::encodeDocumentBytes(text);
    EXPECT_TRUE(document.starts_with("udoc001"));
    EXPECT_EQ(JXACoder::decodeDocumentBytes(document), text);
    EXPECT_FALSE(JXACoder::decodeDocumentBytes("udoc00"));
    EXPECT_FALSE(JXACoder::decodeDocumentBytes("udoc002ab"));
}

}  // namespace
}  // namespace quorrix::JXANIM
