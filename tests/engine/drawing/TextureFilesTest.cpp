/*
 * Decodes a small handmade PVR file and checks its colours, the refusal of damaged data and the
 * need for the right key. The tests share samplePvr as input. Both the premultiplied setting and
 * the key are global, so they hold for later decoding too.
 */
#include "engine/draw/TextureFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace quorrix::test {
namespace {

/// Two pixels in a row, behind three bytes of metadata. The first is half transparent.
std::string samplePvr() {
    std::string file(52, '\0');
    file.replace(0, 4, "PVR\3").replace(8, 8, "rgba\10\10\10\10");
    file[24] = 1;
    file[28] = 2;
    file[48] = 3;
    // The pieces are joined as C strings, so none of them may contain a zero byte, which would end
    // it early. The whole is 52 + 3 + 8 = 63 bytes.
    return file + "abc" + "\x80\x40\x20\x80" + "\x01\x02\x03\xff";
}

TEST(TextureFiles, PvrColoursComeOutStraightWhenTheyAreTakenAsPremultiplied) {
    // Relies on the setting still being off.
    EXPECT_EQ(Image::decode(samplePvr(), "sample").value().pixel(0, 0), (Color4B{128, 64, 32, 128}));
    texture_files::setPvrPremultipliedAlpha(true);
    const Image image = Image::decode(samplePvr(), "sample").value();
    // Colours are divided by the alpha: 64 * 255 / 128 rounds to 128. The opaque pixel stays as it
    // is.
    EXPECT_EQ(image.pixel(0, 0), (Color4B{255, 128, 64, 128}));
    EXPECT_EQ(image.pixel(1, 0), (Color4B{1, 2, 3, 255}));
}

TEST(TextureFiles, APvrFileThatLiesOrIsCutShortIsRefused) {
    const LogCapture log;
    const std::string whole = samplePvr();
    for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(Image::decode(whole.substr(0, size), "sample"));
    for (const size_t word : {8, 24, 28, 48}) {
        // Four bytes of 0xff give a field its largest value.
        EXPECT_FALSE(Image::decode(samplePvr().replace(word, 4, 4, '\xff'), "sample")) << word;
    }
}

TEST(TextureFiles, AProtectedFileNeedsEveryPartOfItsKey) {
    const LogCapture log;
    const texture_files::Key key{1, 2, 3, 4};
    texture_files::setProtectionKey(key);
    const std::string file = texture_files::protect(samplePvr());
    EXPECT_EQ(Image::decode(file, "sample").value().width(), 2);

    for (size_t part = 0; part < key.size(); ++part) {
        // A fresh copy for each round, so that a single part is wrong at a time.
        texture_files::Key other = key;
        ++other[part];
        texture_files::setProtectionKey(other);
        EXPECT_FALSE(Image::decode(file, "sample")) << part;
    }
}

}  // namespace
}  // namespace quorrix::test
