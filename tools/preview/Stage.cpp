/*
 * Sets up the engine to show a single scene without the game around it. The content has to be
 * loaded first, then the scene put on stage, and only then can time run, since all three work on
 * the shared Director.
 */
#include "preview/Stage.h"

#include <cmath>

#include "content/Project.h"
#include "content/scenes/Scene.h"
#include "engine/base/Text.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "scene/core/JXACreator.h"

namespace quorrix::content {

bool useBuiltContent(const std::string& folder, const std::string& language) {
    Files::instance().setContentFolder(folder);
    // Must come before the loading below, which names its files without these folders.
    Files::instance().setSearchPaths({"png/2x", "fonts/ttf", "soundFX", "particle", "data", "data/" + language});
    Director::getInstance().setContentScaleFactor(kPixelsPerPoint);
    for (const std::string_view sheet : kSheetNames) SpriteSheets::instance().load(concat(sheet, ".plist"));
    return JXANIM::JXACreator::getInstance()->loadDataFile("jxe/export.dat");
}

JXANIM::JXAnimNode* putOnStage(const std::string& scene, Size window) {
    Director& director = Director::getInstance();
    director.setFrameSize(window * kPixelsPerPoint);
    director.setDesignSize(window);
    JXANIM::JXAnimNode* player = JXANIM::JXACreator::getInstance()->createAnimNode(withExtension(scene, ".jxe"));
    if (!player) return nullptr;
    // Shifts by the anchor to centre the content: 100 wide with anchor 0 in a window of 400, it
    // lies at 200 - 50 = 150.
    if (player->getContentSize() != kScreenSize) {
        player->setPosition(window.vec() / 2.f + (player->getAnchorPoint() - 0.5f) * player->getContentSize().vec());
    }
    const auto stage = make<quorrix::Scene>();
    stage->addChild(player);
    director.runScene(stage);
    director.step(0);
    return player;
}

void runFor(float seconds) {
    // Rounds to the nearest frame, so 1.5 frames run as 2; zero or negative time runs none.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) {
        Director::getInstance().step(1.f / kFramesPerSecond);
    }
}

}  // namespace quorrix::content
