/*
 * Gives a game screen its shared parts: the begin and end events, the guide, the pause dialog, ads
 * and text tips. Entering starts the clock and queues the guide, and leaving reports the time
 * spent, so a subclass that overrides onEnter or onExit has to call these versions.
 */
#include "ui/screen/BaseWindow.h"

#include "cloud/UserDocumentManager.h"
#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/display/Sprite.h"
#include "engine/events/NotificationCenter.h"
#include "platform/GameConfig.h"
#include "platform/SNSFunction.h"
#include "scene/core/JXACreator.h"
#include "ui/ButtonSounds.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {
namespace {

constexpr float kGuideDelay = 0.5f;
constexpr float kSpotAdDelay = 1.0f;
constexpr int kMillisecondsPerSecond = 1000;

// These are the three games to which levelGameOf gives a title, so a new level game belongs in
// both places.
bool hasLevels(GameType type) {
    return type == GameType::JigsawPuzzle || type == GameType::DragBlockPuzzle || type == GameType::FillPixels;
}

/// The pause scene's emblem is the level picker's button in the games that have levels, and an ornament elsewhere.
void prepareLevelButton(const JXAnimNode* pauseScene, GameType type) {
    auto* emblem = findPart<Sprite>(pauseScene, "sprite_1");
    if (!emblem) return;
    if (hasLevels(type)) {
        emblem->setFrameNamed("levelselection.png");
    } else {
        // Without listeners the ornament does not react to taps.
        emblem->removeAllListeners();
    }
}

}  // namespace

BaseWindow::BaseWindow(GameType type, std::string name) : gameType_(type), gameName_(std::move(name)) {}

void BaseWindow::onEnter() {
    NotificationCenter::getInstance().addObserver(this, kGoldBoughtNotification,
                                                  [this](Ref* notice) { onBuyIapCompl(notice); });
    umengEventBegin();
    XBaseWindow::onEnter();
    runAction(actions::sequence({actions::delay(kGuideDelay), actions::call([this] { showGuideDialog(); })}));
}

void BaseWindow::onExit() {
    NotificationCenter::getInstance().removeAllObservers(this);
    umengEventEnd();
    XBaseWindow::onExit();
}

void BaseWindow::onKeyBackClicked(Event*) {
    // An open dialog takes the key first; the game pauses only when there was none to close.
    if (isTopWindow() && !XDialog::closeTopDialog()) pauseGame();
}

void BaseWindow::showGuideDialog() {
    if (UserDataManager::getInstance()->isGuideShown(gameType_)) return;
    const std::string sceneName = concat("dlg_guide_", gameType_, ".jxe");
    // A game without a guide scene stops here with its flag unset, so the lookup is repeated on
    // the next entry.
    if (!JXANIM::JXACreator::getInstance()->getDataFileContent(sceneName)) return;

    XCustomDialog* guide = XCustomDialog::createWithJXAnimationFile(sceneName);
    playIfLoaded(guide->getScene(), "default");
    const auto onClose = [type = gameType_](int, const std::string&) {
        playClick();
        // Set when the guide is closed, not when it is shown, so a guide the player never closed
        // appears again.
        UserDataManager::getInstance()->setGuideFlag(type, true);
        return true;
    };
    guide->showDialog(this, onClose, true);
}

void BaseWindow::showPauseDialog(PauseCallback callback) {
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_game_pause.jxe");
    JXAnimNode* scene = dialog->getScene();
    MainWindow::updateSettingUI(scene);
    prepareLevelButton(scene, gameType_);

    const auto onButton = [scene, callback = std::move(callback)](int tag, const std::string& name) {
        // Must come before changeSetting, which may start a newly chosen track; stopping
        // afterwards would silence it.
        GVSound::stopMusic();
        if (MainWindow::changeSetting(scene, name)) {
            playClick();
            return false;
        }
        // Any other button ends the pause, and a close that carries no name reaches the callback
        // as "back".
        if (callback) callback(tag, name.empty() ? "back" : name);
        return true;
    };
    dialog->showDialog(this, onButton, true);
}

void BaseWindow::updatePauseUI(JXAnimNode* pauseScene) {
    setSpriteFrame(pauseScene, "sprite_1", GVDataManager::sharedManager()->isMusicOn() ? "music.png" : "music2.png");
}

void BaseWindow::showInterstitialAd(int /*level*/) { showSpotAdSoon("ui_level_success"); }

void BaseWindow::showSpotAdSoon(const char* placement) {
    // The lambda keeps just the pointer until the delay is over, so `placement` must last that
    // long, as a string literal does.
    scheduleOnce("show_interstitial", kSpotAdDelay, [placement] { SNSFunction_showSpotAd(placement); });
}

void BaseWindow::hideBannerOrNot(int level) {
    if (!SNSFunction_hasBanner()) return;
    SNSFunction_showBanner();
    const auto* firstLevel = dynamic_cast<Number*>(GameUtils::getAdvertConfigValue("firstShowBanner"));
    // Levels count from 0 and the setting from 1: with 5 configured, levels 0 to 3 hide the banner
    // and level 4 keeps it. Without a number there, the banner stays.
    if (firstLevel && level + 1 < firstLevel->intValue()) SNSFunction_hideBanner();
}

void BaseWindow::querySepcData() {
    // The callback captures the name rather than the window, so a reply that comes after the
    // window has gone does not touch it.
    UserDocumentManager::getInstance()->queryReputationSpecData(
        gameName_, [name = gameName_](int status, Dictionary* reply) {
            if (reply && succeeded(status, reply)) {
                UserDataManager::getInstance()->setScoreSpec(name, reply->get<Array>("list"));
            }
        });
}

void BaseWindow::updateCommonUI(JXAnimNode* scene) {
    if (JXAnimNode* coins = findNestedScene(scene, "anim_coins")) {
        // The cast gives null when the window's actual class is no delegate, and then the coins
        // get none.
        coins->setDelegate(dynamic_cast<JXANIM::JXAnimNodeDelegate*>(this));
    }
}

void BaseWindow::showTextTip(Node* parent, Vec2 position, const std::string& text) {
    JXAnimNode* tip = loadScene("game_text_tip.jxe");
    if (!tip) return;
    tip->setPosition(position);
    setLabel(tip, "text", text);
    parent->addChild(tip);
    tip->playAnimation("default", 0, true);
}

void BaseWindow::umengEventBegin() {
    beginTime_ = GameUtils::millisecondNow();
    sendEvent("id_event_begin_game", 0);
}

void BaseWindow::umengEventEnd() {
    // Sends whole seconds, so 90,500 ms become 90. beginTime_ comes from umengEventBegin, which
    // has to run first.
    sendEvent("id_event_end_game",
              static_cast<int>((GameUtils::millisecondNow() - beginTime_) / kMillisecondsPerSecond));
}

void BaseWindow::sendEvent(const char* event, int number) const {
    SNSFunction_umEventWithAttributes(event, fill(R"({ "game_type" : "%s" })", gameName_), number);
}

}  // namespace quorrix
