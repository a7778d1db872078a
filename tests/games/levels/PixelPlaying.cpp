/*
 * Builds small pictures out of letters, puts them where the game looks for files, and plays them
 * by touch. A test draws and installs a picture, then opens it. The touch helpers look up the open
 * window's nodes at each call, so they need that window first.
 */
#include "PixelPlaying.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "support/Paths.h"

namespace quorrix::test {

using JXANIM::JXAScrollView;

Image drawPicture(const std::vector<std::string>& rows) {
    Image image(kPictureSize);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const char ink = rows[row][column];
            // Row 0 lies at y 25 and row 3 at y 22; a dot leaves the pixel as it was.
            if (ink != '.') image.setPixel(20 + column, Pixel{0, 25 - row}.row(), ink == 'r' ? kRed : kBlue);
        }
    }
    return image;
}

void installPicture(int index, const Image& image) {
    const std::string folder = scratchFolder() + "/downloads/";
    ASSERT_TRUE(image.savePng(folder + pictureFileName(index)));
    std::vector<std::string> paths = Files::instance().searchPaths();
    // In front of the other folders, so that this picture is found before another of the same
    // name.
    paths.insert(paths.begin(), folder);
    Files::instance().setSearchPaths(paths);
}

FillPixelWindow& openPicture(Harness& game, int index) {
    FillPixelWindow* screen = FillPixelWindow::getInstance();
    screen->setLevelData(index);
    screen->showWindow();
    game.step();
    return *screen;
}

JXAScrollView& boardOf(Harness& game) { return dynamic_cast<JXAScrollView&>(*game.find("scrollview")); }

Vec2 pointOf(Harness& game, Pixel pixel) {
    const Node* content = boardOf(game).getContentNode();
    // The board is 50 pixels wide: at a content width of 500, pixel 22 has its middle at 225.
    return content->convertToWorldSpace((Vec2(pixel.x, pixel.y) + 0.5f) * content->getContentSize().width / 50.f);
}

void chooseColor(Harness& game, int number) {
    const auto& bar = dynamic_cast<JXAScrollView&>(*game.find("bottom_scrollview"));
    // Colours count from 1 but tags from 0.
    game.tap(findPart(dynamic_cast<JXAnimNode*>(bar.getContentNode()->getChildByTag(number - 1)), "sprite"));
}

void pinch(Harness& game, float factor) {
    const Vec2 middle = pointOf(game, {22, 24});
    const Vec2 reach{6, 0};
    game.press(middle - reach, 0);
    game.press(middle + reach, 1);
    // Both fingers move before the next step, so one frame sees the whole spread.
    game.move(middle - reach * factor, 0);
    game.move(middle + reach * factor, 1);
    game.step();
    game.release(1);
    game.release(0);
    game.step();
}

}  // namespace quorrix::test
