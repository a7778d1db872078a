/*
 * Checks the bytes JXAData writes, that values read back in the order written, how its buffer
 * grows and how a bad read ends. Reading and writing share one position, so written data must be
 * rewound before it is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scene/core/JXAData.h"

namespace quorrix::JXANIM {
namespace {

using namespace std::string_view_literals;

TEST(ByteStream, StoresNumbersLittleEndianAndFloatsAsDoubles) {
    JXAData data;
    data.writeInt(-2);
    data.writeVec2({1.5f, -2});
    data.writeString("hi");
    data.writeColor4B({1, 2, 3, 4});
    // The string's length of 3 counts its closing NUL. The sv suffix keeps the embedded zeros,
    // which would otherwise end the literal early.
    EXPECT_EQ(data.text(),
              "\xfe\xff\xff\xff"
              "\0\0\0\0\0\0\xf8\x3f\0\0\0\0\0\0\0\xc0"
              "\3\0\0\0hi\0"
              "\1\2\3\4"sv);
}

TEST(ByteStream, ReadsBackEveryKind) {
    Mat4 matrix{1.f};
    // An entry off the diagonal would expose swapped rows and columns.
    matrix[3][0] = 7;
    JXAData data;
    data.writeChar('\xff');
    data.writeString("");
    data.writeRect({1, 2, 3, 4});
    data.writeVec3({5, 6, 7});
    data.writeMat4(matrix);
    data.writeColor3B({8, 9, 10});
    data.resetPosition();

    EXPECT_EQ(data.readChar(), -1);
    EXPECT_EQ(data.readString(), "");
    EXPECT_EQ(data.readRect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(data.readVec3(), Vec3(5, 6, 7));
    EXPECT_EQ(data.readMat4(), matrix);
    EXPECT_EQ(data.readColor3B(), (Color3B{8, 9, 10}));
    EXPECT_EQ(data.remaining(), 0);
    EXPECT_FALSE(data.failed());
}

TEST(ByteStream, GrowsByDoublingOrToFitAndOverwritesAfterARewind) {
    EXPECT_EQ(JXAData(std::string(127, 'x')).capacity(), 128);
    // One byte more than 127 doubles the capacity, while 300 exceeds that doubling and gets
    // exactly its own size.
    EXPECT_EQ(JXAData(std::string(128, 'x')).capacity(), 256);
    EXPECT_EQ(JXAData(std::string(300, 'x')).capacity(), 300);

    JXAData data("abcd");
    data.writeData("XY", 2);
    EXPECT_EQ(data.text(), "XYcd");
    EXPECT_EQ(data.position(), 2);
}

TEST(ByteStream, AStringEndsAtItsFirstNulOrWithItsBytes) {
    // The first string consumes all 4 bytes though it ends at a, and the second has no NUL.
    // Reading z proves that both advanced by their stated lengths.
    JXAData data("\4\0\0\0a\0b\0\2\0\0\0xyz"sv);
    EXPECT_EQ(data.readString(), "a");
    EXPECT_EQ(data.readString(), "xy");
    EXPECT_EQ(data.readChar(), 'z');
}

TEST(ByteStream, AReadThatLeavesTheDataFailsItForGood) {
    const struct {
        const char* what;
        std::string_view bytes;
        std::function<void(JXAData&)> read;
    } cases[] = {
        {"a cut number", "\1\2\3\4\5\6\7"sv, &JXAData::readDouble},
        {"a string longer than the rest", "\x09\0\0\0abc"sv, &JXAData::readString},
        {"a negative string length", "\xff\xff\xff\xff\1"sv, &JXAData::readString},
        {"more elements than fit", "\2\0\0\0\1\2\3"sv, [](JXAData& data) { data.readCount(2); }},
    };
    for (const auto& [what, bytes, read] : cases) {
        JXAData data(bytes);
        read(data);
        EXPECT_TRUE(data.failed()) << what;
        // Reads after a failure give 0 even where bytes remain.
        EXPECT_EQ(data.readChar(), 0) << what;
    }
}

}  // namespace
}  // namespace quorrix::JXANIM
