/*
 * Tests pictures and their work files without playing. A drawn or shipped image becomes a
 * PixelPicture, whose colours, pixel lists and grey copy are checked; then Work objects go through
 * WorkFiles and are compared down to their bytes. Broken files, a blocked write and the texture
 * cache come last.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PixelPlaying.h"
#include "engine/draw/Texture.h"
#include "engine/files/Files.h"
#include "support/LogCapture.h"

namespace quorrix::test {
namespace {

std::string pathOf(const char* name) { return Files::instance().writablePath() + name; }

TEST(PixelPicture, NumbersColoursBySignedKeyAndListsPixelsFromTheTop) {
    constexpr Color4B kFaintRed{255, 0, 0, 100};
    Image image = drawPicture({".br", "r.."});
    image.setPixel(0, 0, kFaintRed);
    image.setPixel(1, 0, {9, 9, 9, 0});
    const PixelPicture picture(image);

    // Opaque colours have the sign bit set and sort before an alpha of 100, so faint red comes
    // last. The transparent pixel gets no colour.
    EXPECT_EQ(picture.colors().size(), 3u);
    EXPECT_EQ(picture.indexOf(keyOf(kRed)), 0);
    EXPECT_EQ(picture.indexOf(keyOf(kBlue)), 1);
    EXPECT_EQ(picture.indexOf(keyOf(kFaintRed)), 2);
    EXPECT_EQ(picture.indexOf(kNoColor), -1);
    EXPECT_EQ(picture.find(keyOf(kRed))->pixels, (std::vector<Pixel>{{22, 25}, {20, 24}}));
}

TEST(PixelPicture, GreyWrapsAround) {
    // A channel is taken times 1.5 and kept to one byte: 255 gives 382 - 256 = 126.
    for (const auto& [level, grey] : {std::pair<uint8_t, uint8_t>{255, 126}, {200, 44}, {100, 150}}) {
        Image image(kPictureSize);
        image.setPixel(3, 4, {level, level, level, 77});
        EXPECT_EQ(PixelPicture(image).grey().pixel(3, 4), (Color4B{grey, grey, grey, 77})) << int(level);
    }
}

TEST(PixelPicture, OurPicturesHaveAFewFlatColours) {
    const Harness game;
    ASSERT_GE(FillPixelWindow::detectLevelCount(), 5);
    for (int index = 0; index < FillPixelWindow::detectLevelCount(); ++index) {
        const auto picture = PixelPicture::load(pictureFileName(index));
        ASSERT_TRUE(picture) << index;
        EXPECT_LE(picture->colors().size(), 10u) << index;
        // One pixel can stand for the rest, because alpha is part of a colour's key.
        for (const auto& [key, color] : picture->colors()) EXPECT_EQ(picture->at(color.pixels[0]).a, 255) << index;
    }
}

TEST(PixelPicture, CountingStopsAtTheFirstGap) {
    const Harness game;
    const int count = FillPixelWindow::detectLevelCount();
    installPicture(count, drawPicture({}));
    // The gap is at count + 1, so the picture after it is not counted.
    installPicture(count + 2, drawPicture({}));
    EXPECT_EQ(FillPixelWindow::detectLevelCount(), count + 1);
}

TEST(WorkFiles, HoldRawPixelsAndLittleEndianIndices) {
    Work work{.fillOrder = {{1, 49}, {0, 0}}};
    work.set({1, 49}, {1, 2, 3}, Fill::Wrong);
    ASSERT_TRUE(WorkFiles(0).write(work));

    // Four bytes a pixel from the top row on: {1, 49} is the second pixel and starts at byte 4.
    EXPECT_EQ(Files::instance().read(pathOf("fp_work_1.png")), std::string(10000, '\0').replace(4, 4, "\1\2\3\x79"));
    // Indices count from the bottom row: 49 * 50 + 1 = 2451, or 0x0993, low byte first.
    EXPECT_EQ(Files::instance().read(pathOf("fp_work_1.dat")), std::string("\x93\x09\0\0", 4));
    EXPECT_EQ(WorkFiles(0).read().at({1, 49}), work.at({1, 49}));
    EXPECT_EQ(WorkFiles(0).read().fillOrder, work.fillOrder);
}

TEST(WorkFiles, WhatIsUnsoundIsDropped) {
    const LogCapture log;
    for (const size_t size : {0, 9999, 10001}) {
        ASSERT_TRUE(Files::write(pathOf("fp_work_1.png"), std::string(size, '\xff')));
        EXPECT_EQ(WorkFiles(0).read().fillAt({0, 49}), Fill::Empty) << size;
        EXPECT_FALSE(getTextureFromWorkData("fp_work_1.png")) << size;
    }
    // 2499, 2500, 65535, 257 and half an entry.
    ASSERT_TRUE(Files::write(pathOf("fp_work_1.dat"), "\xc3\x09\xc4\x09\xff\xff\x01\x01\x07"));
    // Indices have to be below 2500: 2499 is {49, 49} and 257 = 5 * 50 + 7 is {7, 5}. Bad entries
    // are dropped singly, while an image of the wrong size is dropped whole.
    EXPECT_EQ(WorkFiles(0).read().fillOrder, (std::vector<Pixel>{{49, 49}, {7, 5}}));
    EXPECT_TRUE(log.contains("fp_work_1.png") && log.contains("fp_work_1.dat"));
}

TEST(WorkFiles, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    ASSERT_TRUE(WorkFiles(0).write({.fillOrder = {{1, 1}}}));
    // A directory under the name of the new file makes the write fail before the old file is
    // replaced.
    std::filesystem::create_directory(pathOf("fp_work_1.dat.new"));
    const LogCapture log;
    EXPECT_FALSE(WorkFiles(0).write({}));
    EXPECT_TRUE(log.contains("fp_work_1.dat"));
    EXPECT_EQ(WorkFiles(0).read().fillOrder.size(), 1u);
}

TEST(WorkFiles, TheTextureIsCachedUntilTheNextWrite) {
    const WorkFiles files(0);
    ASSERT_TRUE(files.write({}));
    // Holding the old texture keeps its address in use, so the comparison after the next write
    // cannot match by chance.
    const Ptr<Texture> first = getTextureFromWorkData(files.imageName());
    ASSERT_TRUE(first);
    EXPECT_EQ(getTextureFromWorkData(files.imageName()), first.get());
    ASSERT_TRUE(files.write({}));
    EXPECT_NE(getTextureFromWorkData(files.imageName()), first.get());
    files.remove();
    EXPECT_FALSE(getTextureFromWorkData(files.imageName()));
}

}  // namespace
}  // namespace quorrix::test
