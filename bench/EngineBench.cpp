/*
 * Times two scenes drawn through the shared Director: a single blended quad, and a thousand
 * sprites that move under fifty labels. Each case resets the Director to the same screen, runs its
 * scene and then draws whole frames in the timed loop. After its loop the crowd case stores draw
 * calls and standstill figures as counters, which the report in Main.cpp reads back by name.
 */
#include <benchmark/benchmark.h>

#include "FloorScene.h"
#include "Meters.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/display/Sprite.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"

namespace quorrix::bench {
namespace {

constexpr Size kScreen{375, 667};

void resetDirector() {
    Director& director = Director::getInstance();
    director.reset();
    // The frame is 750 x 1334 pixels for a design of 375 x 667, hence the content scale of 2.
    director.setFrameSize(kScreen * 2);
    director.setDesignSize(kScreen);
    director.setContentScaleFactor(2);
}

void floorFrame(benchmark::State& state) {
    resetDirector();
    Director::getInstance().runScene(makeFloorScene());
    Renderer renderer;
    // A first frame is drawn outside the loop, so that what it sets up is not timed.
    drawWholeFrame(renderer);
    for (auto _ : state) drawWholeFrame(renderer);
}
BENCHMARK(floorFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

/// 1,000 moving sprites of one sheet under 50 labels of one font.
void crowd(benchmark::State& state) {
    resetDirector();
    SpriteSheets::instance().load("png/2x/game.plist");
    Random random(1);
    const auto anywhere = [&random] { return Vec2(random.unit(), random.unit()) * kScreen.vec(); };
    const auto scene = make<Scene>();
    for (int i = 0; i < 1000; ++i) {
        const auto sprite = Sprite::create(i % 2 ? "cell_blue.png" : "hex_red.png");
        sprite->setScale(0.25f);
        scene->addChild(sprite);
    }
    for (int i = 0; i < 50; ++i) scene->addChild(make<Label>(concat("Score ", i * 37), 16));
    Director::getInstance().runScene(scene);

    Renderer renderer;
    for (auto _ : state) {
        for (Node* node : scene->getChildren()) node->setPosition(anywhere());
        drawWholeFrame(renderer);
    }
    // Main.cpp looks these names up with at, which throws if one is renamed here alone.
    state.counters["drawCalls"] = renderer.drawCalls();
    const Stillness still = measureStillness(renderer);
    state.counters["stillAllocations"] = double(still.allocations);
    state.counters["stillRedraws"] = double(still.redraws);
}
BENCHMARK(crowd)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorrix::bench
