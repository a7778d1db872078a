/*
 * Follows the scene switcher as it covers the running scene with a curtain, exchanges the scene
 * behind it and takes itself away. While the curtain is up the switcher has a parent, so losing it
 * marks the end that waitForTheEnd polls for. Weak pointers reveal whether the old scene and page
 * are really released.
 */
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "data/records/player/Tutorials.h"
#include "engine/draw/TextureCache.h"
#include "engine/nodes/Director.h"
#include "support/Harness.h"
#include "ui/SceneSwitcher.h"
#include "ui/menu/GameList.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

using Target = SceneSwitcher::Target;

Scene* runningScene() { return Director::getInstance().getRunningScene(); }

struct SceneSwitch : testing::Test {
    // Gives up after 3 seconds and returns false.
    bool waitForTheEnd() {
        return game.waitUntil([this] { return !switcher->getParent(); }, 3);
    }

    Harness game;
    SceneSwitcher* switcher = SceneSwitcher::getInstance();
    // Declared after game, so that the Harness is set up before the running scene is read.
    Weak<Scene> oldScene = runningScene();
};

TEST_F(SceneSwitch, ReplacesTheHostSceneBehindTheCurtain) {
    game.open(GameType::DragBlock);
    const Weak<XBaseWindow> oldPage = game.page();
    // Nothing uses this texture, so the switch must have dropped it by the time the old scene is
    // gone.
    TextureCache::instance().add("unused", make<Texture>(Image({1, 1})));
    EXPECT_EQ(currentTutorialPlace().scene, TutorialPlace::Scene::Other);

    switcher->switchToScene(Target::Game);
    ASSERT_TRUE(game.waitUntil([this] { return !oldScene; }, 1));
    EXPECT_FALSE(oldPage);
    EXPECT_FALSE(TextureCache::instance().find("unused"));
    // The switcher has to move over to the new scene, or it would vanish along with the old one.
    EXPECT_EQ(switcher->getParent(), runningScene());
    EXPECT_TRUE(isNear(game.picture("scene_switch").at(60, 500), rgb(0x171a33))) << "the curtain hides the new menu";

    ASSERT_TRUE(waitForTheEnd());
    EXPECT_TRUE(game.page<MainWindow>());
    EXPECT_FALSE(XDialog::getTopDialog());
    EXPECT_EQ(currentTutorialPlace().scene, TutorialPlace::Scene::Game);

    // The frames that were dropped come back when they are needed.
    for (const auto& card : gameList) {
        game.open(card.type);
        game.wait(0.5f);
        while (!game.page<MainWindow>()) game.page()->closeWindow();
    }
}

TEST_F(SceneSwitch, SurvivesTheBackKeyAndASecondSwitch) {
    // The delays interrupt the first switch at different stages, from its very start to almost a
    // second in.
    for (const float seconds : {0.f, 0.4f, 0.9f}) {
        switcher->switchToScene(Target::Game);
        game.wait(seconds);
        XDialog::closeTopDialog();
        // Read again, since the first switch may already have put a new scene in place.
        oldScene = runningScene();
        switcher->switchToScene(Target::Game);
        XDialog::closeTopDialog();
        ASSERT_TRUE(waitForTheEnd()) << seconds;
        EXPECT_FALSE(oldScene) << seconds;
        EXPECT_TRUE(game.page<MainWindow>()) << seconds;
    }
}

TEST_F(SceneSwitch, ToAGivenSceneHappensAfterAMoment) {
    const Weak<Scene> next = GameScene::create();
    switcher->switchToScene(next.get());
    // The scene is still the old one after 0.05 seconds and the new one by 0.15. This kind of
    // switch uses no curtain.
    game.wait(0.05f);
    EXPECT_EQ(runningScene(), oldScene.get());
    game.wait(0.1f);
    ASSERT_EQ(runningScene(), next.get());
    EXPECT_FALSE(switcher->getParent());
    EXPECT_EQ(SceneSwitcher::getTargetType(), Target::None);
}

TEST_F(SceneSwitch, OtherTargetsKeepTheScene) {
    // This value is remembered as the target but starts nothing.
    switcher->switchToScene(Target{5});
    EXPECT_EQ(SceneSwitcher::getTargetType(), Target{5});
    EXPECT_FALSE(switcher->getParent());

    // The curtain runs here too, but the scene behind it stays and only the tutorial place
    // changes.
    switcher->switchToScene(Target::World);
    ASSERT_TRUE(switcher->getParent());
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_EQ(runningScene(), oldScene.get());
    EXPECT_EQ(currentTutorialPlace().scene, TutorialPlace::Scene::World);
}

}  // namespace
}  // namespace quorrix::test
