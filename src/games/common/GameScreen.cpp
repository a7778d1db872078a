/*
 * Carries what the games share around their own rules: the scene, the clock, the score, pausing,
 * saving and the end of a game. update() counts turnDelay_ down and then calls runStep(), through
 * which a game takes its turns. Pausing and losing both set paused_, which halts that clock and
 * refuses new fingers until the player answers a dialog. The answers lead to a new round, a
 * revival, a resumed game or a closed window.
 */
#include "games/common/GameScreen.h"

#include <utility>

#include "cloud/UserDocumentManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "games/common/LineScore.h"
#include "games/common/SceneEffect.h"
#include "platform/SNSFunction.h"
#include "ui/ButtonSounds.h"
#include "ui/SceneParts.h"

namespace quorrix {
namespace {

constexpr char kGoldItem[] = "coin100";

}  // namespace

bool GameScreen::init() {
    if (!BaseWindow::init()) return false;
    scene_ = loadScene(GameUtils::addLanguagePrefix(info_.scene), this);
    if (!scene_) return false;
    addChild(scene_);
    center_ = findPart(scene_, "center");
    updateCommonUI(scene_);
    return true;
}

void GameScreen::showBoard(Node* root) {
    if (Node* parent = findPart(scene_, "scene_parent")) parent->addChild(root);
}

void GameScreen::onEnter() {
    scheduleUpdate();
    BaseWindow::onEnter();
    updateUI();
    runGame();
    if (info_.endless) querySepcData();
}

void GameScreen::onExit() {
    unscheduleUpdate();
    BaseWindow::onExit();
    GVSound::stopMusic();
}

void GameScreen::update(float dt) {
    if (paused_) return;
    // A frame either waits or takes a step. The step thus comes in the frame after the delay has
    // run out, and without a delay there is one step per frame.
    if (turnDelay_ > 0) {
        turnDelay_ -= dt;
    } else {
        runStep();
    }
}

void GameScreen::resetRound() {
    score_ = 0;
    tipScore_ = 0;
    turnDelay_ = 0;
    paused_ = false;
    finger_.release();
}

void GameScreen::announceRound() {
    updateUI();
    GameUtils::playMusic(false);
    reportRoundStarted();
}

void GameScreen::reportRoundStarted() const {
    // A game without a level name reports neither the start nor the finish of a round.
    if (info_.levelName) SNSFunction_umStartLevel(info_.levelName);
}

void GameScreen::reportRoundFinished() const {
    if (info_.levelName) SNSFunction_umFinishLevel(info_.levelName);
}

bool GameScreen::takeFinger(Touch* touch, Event* event) {
    // The order matters: a touch that is refused while paused or by the base window must not
    // become the followed finger.
    return !paused_ && BaseWindow::onTouchBegan(touch, event) && finger_.follow(*touch);
}

void GameScreen::onTouchUp(JXAnimNode*, Event*, Node*, const std::string& name) {
    playClick();
    onHeaderButton(name);
}

// Returns whether the name was one of the header's buttons, so a caller can tell them from its
// own.
bool GameScreen::onHeaderButton(const std::string& name) {
    if (name == "pause") {
        pauseGame();
    } else if (name == "btn_gold") {
        GameUtils::showGoldDialog(this, scene_, {}, false);
    } else {
        return false;
    }
    return true;
}

void GameScreen::updateUI() {
    setLabel(scene_, "score", score_);
    setLabel(scene_, "best_score", UserDataManager::getInstance()->getBestScore(info_.type));
    showGoldCount(scene_);
}

void GameScreen::addScore(int points) {
    // Saturates, so a huge score stays at the limit and does not wrap to a negative one.
    score_ = saturatingAdd(score_, points);
    UserDataManager::getInstance()->setBestScore(info_.type, score_);
    updateUI();
}

int GameScreen::getScoreByLineCount(int lines) {
    playComboSound(lines);
    return pointsForLines(lines);
}

void GameScreen::showScoreTip(Vec2 position, int points, float delay) {
    showEffect(center_, {.scene = "game_score_tip.jxe", .position = position, .text = toText(points), .delay = delay});
}

void GameScreen::showTipScore() {
    // The sum is set back to zero as it is read, so the same points are not shown twice.
    if (tipScore_ != 0) showScoreTip({0, 0}, std::exchange(tipScore_, 0));
}

void GameScreen::showCombo(const std::string& animation, const std::string& skin) {
    showEffect(center_, {.scene = "game_combo.jxe", .animation = animation, .skin = skin});
}

void GameScreen::pauseGame() {
    if (!canPause()) return;
    // Saved before the dialog opens. The "exit" answer leaves this text in place, so the round can
    // be loaded later, while "restart" erases it.
    saveGame();
    paused_ = true;
    // The finger may be lifted while the dialog is open; if it were still followed, the next touch
    // could be refused.
    finger_.release();
    if (info_.stopsMusicOnPause) GVSound::stopMusic();
    showPauseDialog([this](int, const std::string& name) {
        // Cleared before the answer is handled, so whatever the answer starts finds the screen
        // running.
        paused_ = false;
        playButtonSound(name, {"exit", "back"});
        onPauseAnswer(name);
    });
}

void GameScreen::onPauseAnswer(const std::string& name) {
    if (name == "restart") {
        reportRoundFinished();
        // loadGame() takes an empty text for no saved game, so the new round cannot pick up the
        // abandoned one.
        storeSavedText("");
        runGame();
    } else if (name == "exit") {
        reportRoundFinished();
        closeWindow();
    } else {
        // Any other answer, "back" among them, continues the round.
        resumeGame();
    }
}

void GameScreen::resumeGame() {
    paused_ = false;
    finger_.release();
    GameUtils::playMusic(false);
}

void GameScreen::stopLostGame() {
    paused_ = true;
    finger_.release();
    GVSound::stopMusic();
    GVSound::playEffect("lost.mp3");
    // A lost round must not be offered again, so its saved text goes as soon as it is lost, before
    // the player answers.
    storeSavedText("");
}

void GameScreen::endGame() {
    if (info_.sendsScore) {
        const int best = UserDataManager::getInstance()->getBestScore(info_.type);
        UserDocumentManager::getInstance()->pushReputationData(info_.name, best, "", {});
    }
    // Comes before the dialog, so the clock already stands still and the lost sound plays while
    // the player decides.
    stopLostGame();
    showRelifeDialog(this, score_, info_.name, [this](const std::string& name) {
        GameUtils::playMusic(false);
        // While the player buys gold, the revive dialog is still open.
        paused_ = name == "yes";
        if (info_.clicksAfterGameOver) playButtonSound(name, {"exit"});
        onGameOverAnswer(name);
    });
}

void GameScreen::onGameOverAnswer(const std::string& name) {
    if (name == "relife") {
        // The game's own revive() has to set a step that goes on; in the falling game that is the
        // flashing of the lower rows. Score and best score are kept.
        revive();
        updateUI();
    } else if (name == "restart") {
        storeSavedText("");
        runGame();
    } else if (name == "exit") {
        closeWindow();
    } else if (name == "yes") {
        SNSFunction_buyIAPItem(kGoldItem);
    }
}

bool GameScreen::loadGame() {
    const std::string text = UserDataManager::getInstance()->getGameSceneData(info_.type);
    // Nothing saved is the ordinary case and passes silently. A text that restore() rejects is
    // logged, and both cases return false.
    if (text.empty()) return false;
    const bool restored = restore(text);
    if (!restored) log::warning("the saved game of ", info_.name, " is damaged and is not resumed");
    return restored;
}

void GameScreen::storeSavedText(const std::string& text) {
    UserDataManager::getInstance()->setGameSceneData(info_.type, text);
}

}  // namespace quorrix
