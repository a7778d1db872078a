/*
 * Measures the painting screen at a given zoom while a finger draws circles on it. The board is
 * opened, zoomed and checked for stillness first. Then each frame of a stroke yields two times
 * from the same start: the whole frame, and the part up to the hook that runs after the visit. The
 * 99th percentiles of both are returned.
 */
#include "PixelPaint.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/nodes/Director.h"
#include "games/levels/pixels/FillPixelWindow.h"
#include "support/Harness.h"

namespace quorrix::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kPicture = 5;
constexpr int kStrokes = 20;
constexpr int kFramesOfStroke = 40;
constexpr float kHoldSeconds = 0.2f;
constexpr float kStrokeRadius = 80;
constexpr Vec2 kMiddle{187, 355};

void openZoomed(test::Harness& game, float zoom) {
    FillPixelWindow* screen = FillPixelWindow::getInstance();
    screen->setLevelData(kPicture);
    screen->showWindow();
    auto& board = dynamic_cast<JXANIM::JXAScrollView&>(*game.find("scrollview"));
    // The fixed point of the zoom is given in the board's own space, so the middle of the strokes
    // is converted first.
    board.setContentScale(zoom, board.convertToNodeSpace(kMiddle));
    game.wait(4);
}

/// A circle that starts and ends in the middle of the board.
Vec2 strokeAt(int frame) {
    const float angle = 2 * std::numbers::pi_v<float> * float(frame) / kFramesOfStroke;
    // At frame 10 of 40 the offset is (80, 80), at frame 20 it is (0, 160), and at frame 40 the
    // finger is back in the middle.
    return kMiddle + kStrokeRadius * Vec2{std::sin(angle), 1 - std::cos(angle)};
}

}  // namespace

PixelPaintFigures measurePixelPaint(const char* name, float zoom) {
    test::Harness game;
    game.java().recording = false;
    Renderer renderer;
    PixelPaintFigures figures{.whole = {.name = name}};
    openZoomed(game, zoom);
    figures.whole.still = measureStillness(renderer);

    std::vector<double> whole, own;
    SteadyClock::time_point start;
    // The address of own is the key by which the hook is removed below. The hook refers to locals,
    // so it must be gone before this function returns.
    Director::getInstance().addAfterVisitHook(&own, [&](Renderer&) {
        own.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
    });
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        game.press(kMiddle);
        // Strokes 0, 2, 4 and so on rest for 0.2 seconds before they move, the others move at
        // once. The rest is not part of the whole-frame times.
        if (stroke % 2 == 0) game.wait(kHoldSeconds);
        for (int frame = 1; frame <= kFramesOfStroke; ++frame) {
            // Set right before timeOf, so that the hook's time and the whole frame's count from
            // the same moment.
            start = SteadyClock::now();
            whole.push_back(timeOf([&] {
                game.move(strokeAt(frame));
                game.step();
                drawWholeFrame(renderer);
            }));
            figures.whole.drawCalls = std::max(figures.whole.drawCalls, renderer.drawCalls());
        }
        game.release();
    }
    Director::getInstance().removeAfterVisitHook(&own);
    figures.whole.frame = percentile(whole, 0.99);
    figures.own.frame = percentile(own, 0.99);
    return figures;
}

}  // namespace quorrix::bench
