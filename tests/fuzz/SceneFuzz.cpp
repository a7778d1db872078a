// Loads the input as a scene, or as a bundle whose "main.jxe" is the scene, then plays it with physics on,
// touches, copies and draws it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "scene/SampleArt.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"
#include "support/Paths.h"
#include "support/Picture.h"

namespace quorrix::JXANIM {
namespace {

constexpr std::string_view kMainScene = "main.jxe";
/// Of the animations and of the skins, to keep one run short.
constexpr int kMostTried = 4;
/// Enough for a body to fall onto another.
constexpr int kPhysicsSteps = 30;
/// A thumbnail runs the same drawing code as a full screen.
constexpr float kPixelsPerPoint = 0.1f;

JXAnimNode* load(std::string_view bytes) {
    JXACreator& creator = *JXACreator::getInstance();
    creator = JXACreator();
    if (bytes.starts_with('{') || JXAnimNode::isBinaryScene(JXAData(bytes))) {
        creator.addDataEntry(kMainScene, bytes);
    } else {
        creator.loadDataBytes(bytes, "input");
    }
    return creator.createAnimNode(kMainScene);
}

void play(JXAnimNode& player) {
    int tried = 0;
    for (const auto& [name, animation] : player.animations()) {
        if (++tried > kMostTried) break;
        player.playAnimation(name, 0, false, nullptr, /*reverse=*/tried % 2 == 0);
        for (const float dt : {1.0f / 60, 0.1f, 2.0f}) Director::getInstance().step(dt);
    }
    tried = 0;
    for (const auto& [name, skin] : player.skins()) {
        if (++tried > kMostTried) break;
        player.useSkin(name);
    }
}

void simulate(JXAnimNode& player) {
    player.enableBox2d(true);
    for (int i = 0; i < kPhysicsSteps; ++i) player.updateb2World(0);
}

void touch() {
    Input& input = Director::getInstance().getInput();
    for (const Vec2 end : {Vec2(100, 100), Vec2(160, 40)}) {
        input.dispatchTouch(TouchPhase::Began, {100, 100});
        input.dispatchTouch(TouchPhase::Moved, end);
        input.dispatchTouch(TouchPhase::Ended, end);
        Director::getInstance().step(1.0f / 60);
    }
}

void run(std::string_view bytes) {
    const auto scene = make<Scene>();
    Director::getInstance().runScene(scene);
    if (const Ptr<JXAnimNode> player = load(bytes)) {
        scene->addChild(player);
        simulate(*player);
        play(*player);
        touch();
        test::Picture::ofScene(kPixelsPerPoint);

        const Ptr<JXAnimNode> twin = player->copy();
        player->removeFromParent();
        scene->addChild(twin);
        play(*twin);
        simulate(*twin);
    }
}

}  // namespace
}  // namespace quorrix::JXANIM

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorrix;
    [[maybe_unused]] static const bool prepared = [] {
        test::isolateProcess();
        test::installSampleArt();
        log::setSink([](log::Priority, std::string_view, std::string_view) {});
        return true;
    }();

    JXANIM::run({reinterpret_cast<const char*>(data), size});
    Director::getInstance().reset();
    ReleasePool::drain();
    return 0;
}
