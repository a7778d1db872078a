/*
 * Starts the game and carries it through the changes of the application's state. Launching sets
 * the search paths, the texture settings, the save data and the resolution, in that order, and
 * then runs the loading scene. Going to the background stops the animation and saves; coming back
 * restarts it, checks the day and the week and synchronises. Termination drives an open game on
 * until it can be paused. Two parsers read the furthest level and the gold out of a save given as
 * JSON.
 */
#include "app/GameApp.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CloudSync.h"
#include "app/LoadingScene.h"
#include "data/GVDataManager.h"
#include "data/GameUtils.h"
#include "data/JsonConverter.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureFiles.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "games/common/GameScreen.h"
#include "platform/AppState.h"
#include "platform/OBJCHelper.h"
#include "platform/SNSFunction.h"
#include "ui/Gold.h"
#include "ui/layer/XDialog.h"
#include "ui/layer/XScene.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {
namespace {

struct ResolutionResource {
    const char* folder;
    float contentScale;
};

constexpr std::array<ResolutionResource, 4> kResolutions{{{"0.5x", 0.5f}, {"1x", 1}, {"2x", 2}, {"4x", 4}}};
// An index into the table above: 2 picks the folder 2x with a content scale of 2.
constexpr int kResolutionInUse = 2;
constexpr Size kSmallestDesign{375, 667};
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kDocumentVersion = 1;
constexpr int kAbsent = -1;
/// Longer than any turn that a game refuses to pause in.
constexpr int kLongestTurnFrames = 30 * 60;

constexpr std::array kDownloadFolders{"fill_pixel_1", "jigsaw_puzzle_1", "box_puzzle_3", "V131", "V131/<res>"};

constexpr std::array searchPathPatterns{
    "fonts/localized/<lang>/<res>",
    "png/<res>",
    "fonts/ttf",
    "fonts/ttf/<lang>",
    "jxe",
    "ccb",
    "ani",
    "png",
    "soundFX",
    "data",
    "data/<lang>",
    "data/fill_pixels",
    "spine",
    "spine/<res>",
    "particle",
    "shader",
    "localized/<lang>/<res>",
    "loading/<lang>/<res>",
    "universe/<res>",
};

/// The smallest size of the screen's shape that holds the smallest design.
Size designSizeFor(Size screen) {
    // The side that is relatively shorter is fitted to the smallest design. A screen of 1080 x
    // 2400 is narrower than 375 x 667 and gives about 375 x 833; one of 1536 x 2048 is wider and
    // gives about 500 x 667.
    const bool narrow = kSmallestDesign.width / kSmallestDesign.height > screen.width / screen.height;
    return screen * (narrow ? kSmallestDesign.width / screen.width : kSmallestDesign.height / screen.height);
}

texture_files::Key textureKey() {
    constexpr size_t kDigitsPerPart = 8;
    texture_files::Key key{};
    // The setting must hold eight hexadecimal digits for each part of the key; the 1 is for the
    // closing null. Another length does not compile.
    static_assert(sizeof settings::kTextureKey == key.size() * kDigitsPerPart + 1);
    for (size_t part = 0; part < key.size(); ++part) {
        const char* digits = settings::kTextureKey + part * kDigitsPerPart;
        std::from_chars(digits, digits + kDigitsPerPart, key[part], 16);
    }
    return key;
}

// Gives null both when there is no running page stack and when the top page is not a game.
GameScreen* openGame() {
    const XUIManager* pages = XScene::runningPageStack();
    return pages ? dynamic_cast<GameScreen*>(pages->getTopWindow()) : nullptr;
}

// An entry that yields no number reads as -1, which the level parser passes on to the index
// lookup.
int intAt(const Array& list, int index) {
    const auto* number = list.at<Number>(index);
    return number ? number->intValue() : kAbsent;
}

}  // namespace

void onLibraryLoaded() {
    log::write(log::Priority::Debug, "main", "library loaded");
    Application::install(std::make_unique<GameApp>());
}

int GameApp::getResolutionType() {
    // The folder doubles as the mark that this has been done, so later calls leave the Director
    // alone. The frame size must be known by the first call, as the design size is derived from
    // it.
    if (!gResolutionDir) {
        Director& director = Director::getInstance();
        director.setContentScaleFactor(kResolutions[kResolutionInUse].contentScale);
        director.setDesignSize(designSizeFor(director.getFrameSize()));
        gResolutionDir = getResolutionDir();
    }
    return kResolutionInUse;
}

const char* GameApp::getResolutionDir() { return kResolutions[kResolutionInUse].folder; }

void GameApp::initResPath() {
    const std::string language = GameUtils::language();
    // Works on a copy of the pattern: png/<res> becomes png/2x.
    const auto filledIn = [&](std::string path) {
        GameUtils::replaceString(path, "<lang>", language);
        GameUtils::replaceString(path, "<res>", getResolutionDir());
        return path;
    };

    // The download folders are put ahead of the bundled ones in the list. A folder for which no
    // download path is given is left out.
    std::vector<std::string> paths;
    for (const char* folder : kDownloadFolders) {
        if (auto path = SNSFunction_getDownloadFilePath(filledIn(folder).c_str())) paths.push_back(std::move(*path));
    }
    for (const char* pattern : searchPathPatterns) paths.push_back(filledIn(pattern));
    Files::instance().setSearchPaths(std::move(paths));
}

void GameApp::initialize() {
    if (gInitialized) return;
    gInitialized = true;
    // These settings bear on how texture files are read, so they are made before the loading scene
    // is created.
    texture_files::setPvrPremultipliedAlpha(true);
    texture_files::setProtectionKey(textureKey());
    OBJCHelper::helper()->loadLocalizedStrings();
}

// Nothing here may ask for a save: until the hand-over, that would store the default one over the player's.
bool GameApp::applicationDidFinishLaunching() {
    UserDocumentManager::getInstance()->setConfig(settings::kCloudAppId, "weixin", kDocumentVersion, this);
    initResPath();
    initialize();

    GVDataManager* data = GVDataManager::sharedManager();
    data->setMenuRefresh(MainWindow::updateUIIfBuilt);
    data->initTutorial();
    // Called for its effect on the Director, not for its result: scale and design size have to
    // stand before the first scene is built.
    getResolutionType();
    Director::getInstance().setAnimationInterval(kFrameSeconds);
    data->setRandomSeed(0, false);

    isLoadingDone = true;
    Director::getInstance().runScene(LoadingScene::create());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
    // Gold still in flight is landed before the save, so that the save is written after it has
    // been settled.
    landAllFlyingGold();
    GVDataManager::sharedManager()->saveGame();
}

void GameApp::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
    GVDataManager* data = GVDataManager::sharedManager();
    if (data->isMusicOn()) {
        Audio::instance().resumeMusic();
        Audio::instance().resumeAllEffects();
    }
    data->checkStateToday();
    data->checkStateWeek();
    data->checkWeekActivityChanceClean();
    // Comes after the checks of day and week, so the sync starts from data that they have already
    // brought up to date.
    syncOnReturn();
}

// Asks the open game to pause and, while it refuses, steps it one frame and asks again. At most
// 1800 steps of a sixtieth of a second are made, which is 30 seconds of play but passes as fast as
// the steps can be computed.
void GameApp::applicationWillTerminate() {
    for (int frame = 0; frame < kLongestTurnFrames; ++frame) {
        XDialog::dismissAll();
        // Looked up anew in each round, because a step may have changed the top page.
        GameScreen* game = openGame();
        if (!game) return;
        game->pauseGame();
        if (game->isPaused()) return;
        Director::getInstance().step(kFrameSeconds);
    }
}

int GameApp::parseGameLevelByGameData(const char* saveJson) {
    const Ptr<Dictionary> save = JsonConverter::dictionaryFrom(saveJson);
    const Array* furthest = save ? save->get<Array>("furthestlevel") : nullptr;
    if (!furthest) return kAbsent;
    // The first two entries of the list together name the level.
    const int index = GVDataManager::sharedManager()->getGlobalIndex(intAt(*furthest, 0), intAt(*furthest, 1));
    // Valid indices start at 1, so 0 and below are reported as -1, like a save without the list.
    return index >= 1 ? index : kAbsent;
}

int GameApp::parseGameGoldNumber(const char* saveJson) {
    const Ptr<Dictionary> save = JsonConverter::dictionaryFrom(saveJson);
    // The default of -1 keeps a save without the entry apart from one that holds 0 gold.
    return save ? save->getInt("goldbar", kAbsent) : kAbsent;
}

}  // namespace quorrix
