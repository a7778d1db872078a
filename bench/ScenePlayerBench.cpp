/*
 * Times how long it takes to build and release a board of 200 animated nodes that share one scene
 * file. The scene is drafted in code and installed under a file name on first use. Each iteration
 * then creates the players from that name, gives them skins, starts their animation and drops the
 * board.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Text.h"
#include "engine/draw/SpriteSheets.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"
#include "support/SceneDraft.h"

namespace quorrix::JXANIM {
namespace {

constexpr int kCells = 200;
constexpr int kSkins = 7;

/// One sprite whose picture each skin replaces, with a short animation for placing and one for clearing.
void installCellScene() {
    test::SceneDraft::Key picture{"face", Attr::SpriteImage, 0, "face0.png"};
    for (int skin = 0; skin < kSkins; ++skin) {
        const std::string frame = concat("face", skin, ".png");
        SpriteSheets::instance().add(frame,
                                     make<SpriteFrame>(make<Texture>(PixelSize{64, 64}, Texture::Format::Color)));
        // Skins are named by their bare number, 0 to 6, which is what the benchmark passes to
        // useSkin.
        picture.skins.emplace(concat(skin), frame);
    }
    const auto scaling = [](float from, float to) {
        // The second key sits at 11, one less than the length of 12 given to the two animations
        // that use these keys.
        return std::vector<test::SceneDraft::Key>{{"face", Attr::Scale, 0, Vec3(from)},
                                                  {"face", Attr::Scale, 11, Vec3(to)}};
    };
    test::SceneDraft{
        .nodes = {{enNodeType::Sprite, "face", {{Attr::SpriteImage, "face0.png"}, {Attr::Scale, Vec3(1)}}}},
        .animations = {{"default", 2, {picture}}, {"appear", 12, scaling(0, 1)}, {"disappear", 12, scaling(1, 0)}},
    }
        .install("bench_cell.jxe");
}

/// Builds, and lets go of, the players of a full board as a game does.
void boardOfPlayers(benchmark::State& state) {
    // The library may call this function several times while it settles the number of iterations,
    // so the scene is installed only if it is not there yet.
    if (!JXACreator::getInstance()->getDataFileContent("bench_cell.jxe")) installCellScene();
    for (auto _ : state) {
        auto board = make<Node>();
        for (int cell = 0; cell < kCells; ++cell) {
            JXAnimNode* player = JXACreator::getInstance()->createAnimNode("bench_cell.jxe");
            // The skins take turns: cell 6 gets skin 6, cell 7 gets skin 0 again.
            player->useSkin(concat(cell % kSkins));
            player->playAnimation("default");
            board->addChild(player);
        }
        board.reset();
        // Draining inside the loop charges the release of pooled objects to the iteration that
        // made them and keeps them from piling up.
        ReleasePool::drain();
    }
}
BENCHMARK(boardOfPlayers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorrix::JXANIM
