// Gives the fill-pixels game any bytes as a picture's work files, which it opens, paints on, replays, saves and lists.
// What it saved must read back the same.
//
// The first two bytes say how many of the rest are the work image; the others are the fill order. With the top bit of
// that count set, the image is repeated to its proper size, which a fuzzer would hardly hit.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "games/levels/pixels/FillPixelWindow.h"
#include "support/Harness.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

constexpr size_t kImageBytes = 10000;
constexpr size_t kRepeatFlag = 0x8000;
constexpr int kReplayedFrames = 40;

Harness& harness() {
    [[maybe_unused]] static const bool isolated = (isolateProcess(), true);
    static Immortal<Harness> game;
    game->java().recording = false;
    return *game;
}

/// One screen for all inputs, so that its labels are made only once.
FillPixelWindow& screen() {
    if (!harness().page<FillPixelWindow>()) {
        FillPixelWindow* opened = FillPixelWindow::getInstance();
        opened->setLevelData(0);
        opened->showWindow();
    }
    return *harness().page<FillPixelWindow>();
}

void put(const std::string& name, const std::string& bytes) {
    std::ofstream(Files::instance().writablePath() + name, std::ios::binary) << bytes;
}

void play(const std::string& image, const std::string& fillOrder) {
    FillPixelWindow& game = screen();
    const WorkFiles files(0);
    put(files.imageName(), image);
    put(files.fillOrderName(), fillOrder);
    game.runGame();
    for (int x = 0; x < kPictureSide; ++x) game.setPixelWrapper({x, kPictureSide / 2});
    game.onTouchUp(nullptr, nullptr, nullptr, "btn_completed");
    harness().step(kReplayedFrames);
    game.resumeGame();
    game.saveGame();

    const Work saved = files.read();
    for (int index = 0; index < kPictureSide * kPictureSide; ++index) {
        const Pixel pixel = Pixel::fromIndex(index);
        if (wordOf(saved.at(pixel)) != game.getPixel(pixel)) std::abort();
    }
    if (!getTextureFromWorkData(files.imageName())) std::abort();
}

}  // namespace
}  // namespace quorrix::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorrix::test;
    if (size < 2) return 0;
    const size_t header = data[0] | data[1] << 8;
    const uint8_t* const split = data + 2 + std::min(header & ~kRepeatFlag, size - 2);
    std::string image(data + 2, split);
    if ((header & kRepeatFlag) && !image.empty()) {
        while (image.size() < kImageBytes) image += image;
        image.resize(kImageBytes);
    }
    play(image, std::string(split, data + size));
    return 0;
}
