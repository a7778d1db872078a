/*
 * Runs a fixed table of launch steps from the frame update, at most one a frame, once the player's
 * save is loaded. The first step applies the first-run defaults, sets the app and the sound up
 * from the save, and shows the loading animation; the next ones load sprite sheets. The delay step
 * then hands over to the host scene. `step_` indexes the table, so the order of its entries is the
 * order of the launch.
 */
#include "app/LoadingScene.h"

#include <array>

#include "app/CloudSync.h"
#include "app/GameApp.h"
#include "app/GameScene.h"
#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/UserDataManager.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/nodes/Director.h"
#include "games/levels/pixels/FillPixelWindow.h"
#include "platform/SNSFunction.h"
#include "scene/core/JXACreator.h"
#include "ui/SceneParts.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {
namespace {

enum class Task { Initialise, LoadSheet, Delay, LoadWindows };

struct LoadingStep {
    Task task;
    const char* sheet = nullptr;
};

constexpr std::array<LoadingStep, 9> loadingSteps{{
    {Task::Initialise},
    {Task::LoadSheet, "tetris.plist"},
    {Task::LoadSheet, "ui.plist"},
    {Task::LoadSheet, "ui_1.plist"},
    {Task::LoadSheet, "ui_2.plist"},
    {Task::LoadSheet, "game.plist"},
    {Task::LoadSheet, "guide.plist"},
    {Task::Delay},
    {Task::LoadWindows},
}};

// These are loaded in the first step, ahead of "loading.jxe"; of the sheets in the step table only
// "guide.plist" is left out here.
constexpr std::array kFirstSheets{"game.plist", "tetris.plist", "ui.plist", "ui_1.plist", "ui_2.plist"};
constexpr float kDelaySeconds = 1;
constexpr float kClickWindow = 0.1f;
constexpr int kStartingGold = 100;

void applyFirstRunDefaults(GVDataManager& data) {
    // Any text under this key, whatever it says, means the defaults were already set, so a
    // player's own gold and music choice are kept.
    if (dynamic_cast<String*>(data.getObjectForUserSave("is_first_run"))) return;
    data.setMusicOn(false);
    data.setObjectForUserSave(make<String>("NO"), "is_first_run");
    data.setGoldNum(kStartingGold, false);
    data.saveGame();
}

void loadWindows() {
    MainWindow::getInstance();
    if (FillPixelWindow* pixels = FillPixelWindow::getInstance()) pixels->prepareLabels();
}

}  // namespace

LoadingScene* LoadingScene::create() { return autorelease(make<LoadingScene>()); }

void LoadingScene::onEnter() {
    scheduleUpdate();
    XScene::onEnter();
}

void LoadingScene::onExit() {
    unscheduleUpdate();
    XScene::onExit();
}

void LoadingScene::update(float dt) {
    if (!GVDataManager::sharedManager()->isSaveLoaded() || step_ >= loadingSteps.size()) return;

    switch (const LoadingStep& step = loadingSteps[step_]; step.task) {
    case Task::Initialise: showLoadingUIAndInitApplication(); break;
    case Task::LoadSheet: SpriteSheets::instance().load(step.sheet); break;
    case Task::LoadWindows: loadWindows(); break;
    case Task::Delay:
        secondsShown_ += dt;
        // Returning keeps `step_` here, so the wait goes on: with frames of 0.25 s the sum is 1.0
        // after four, which is not above the limit, and the fifth moves on.
        if (secondsShown_ <= kDelaySeconds) return;
        Director::getInstance().replaceScene(GameScene::create());
        break;
    }
    ++step_;
}

void LoadingScene::showLoadingUIAndInitApplication() {
    GVDataManager& data = *GVDataManager::sharedManager();
    // Must come before the sound settings below, which read the music choice that this may have
    // just set.
    applyFirstRunDefaults(data);
    GameApp::initResPath();
    GameApp::initialize();
    UserDataManager::getInstance()->setCurrentDay(SNSFunction_getCurrentDay());
    GVSound::setMusicOn(data.isMusicOn());
    GVSound::setEffectOn(data.isSFXOn());

    for (const char* sheet : kFirstSheets) SpriteSheets::instance().load(sheet);
    JXANIM::JXACreator::getInstance()->loadDataFile("jxe/export.dat");
    JXAnimNode* scene = loadScene("loading.jxe", this);
    addChild(scene);
    setPartVisible(scene, "label_1", false);

    syncGameDataWithServer();
    SNSFunction_onGameLoadCompleted();
}

void LoadingScene::syncGameDataWithServer() { syncAtLaunch(); }

void LoadingScene::onTouchUp(JXAnimNode*, Event*, Node*, const std::string& name) {
    GVSound::playEffect("click.mp3", kClickWindow, GVSound::kInterval);
    if (name == "btn_fb") OBJCHelper::helper()->connectToFacebook(this);
}

}  // namespace quorrix
