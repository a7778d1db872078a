/*
 * Carries a round of Star Pop from start to loss, including leaving a turn early, saving and
 * restoring. A tap only saves the game and sets `step_` to `Crash`; `runStep` then does the work
 * of the turn. Points still flying to the score are not yet in `score_` or `levelScore_`, so the
 * methods that store, judge or close a round credit them first. Levels count from 1, and
 * `startLevel` resets what belongs to a single level.
 */
#include "games/arcade/crash/CBMXWindow.h"

#include <algorithm>
#include <optional>

#include "data/GVSound.h"
#include "engine/base/Numbers.h"
#include "games/common/SavedText.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr GameInfo kInfo{.type = GameType::CrashBlockX,
                         .name = "crashblock_x",
                         .levelName = "level_blockbash",
                         .scene = "ui_game_crashblock_x.jxe",
                         .sendsScore = true};

constexpr int kFirstTargets[] = {1000, 1200, 1500, 1600, 1700, 1800};
constexpr int kTargetBase = 1500;
constexpr int kTargetPerLevel = 50;
constexpr int kTargetLead = 1000;
constexpr int kStepsPerLevel = 10;

// The level must be at least 1, as it indexes the table from there. Level 6 takes the last entry,
// 1800; level 7 is the first by formula, 1500 + 50 * 7 = 1850.
int targetOf(int level) {
    if (level <= std::ssize(kFirstTargets)) return kFirstTargets[level - 1];
    return saturatingAdd(kTargetBase, saturatingMul(kTargetPerLevel, level));
}

/// The second group of a saved game, whose first holds the cells. Older saves end before `kLevelScore` or after it.
enum SavedField { kScore, kLevel, kTarget, kComboLevel, kFever, kLevelScore, kFeverTapsLeft };

}  // namespace

CBMXWindow* CBMXWindow::getInstance() { return registeredOrNew<CBMXWindow>("CBMXWindow"); }

CBMXWindow::CBMXWindow() : CrashScreen(kInfo) { startLevel(1); }

bool CBMXWindow::init() {
    if (!CrashScreen::init()) return false;
    setLabel(scene_, "lab_crash_num", 0);
    setLabel(scene_, "lab_crash_score", 0);
    return true;
}

void CBMXWindow::runGame() {
    // This comes before the resets, so that points still flying are credited to the old round and
    // cannot land in the new one.
    abandonTurn();
    resetRound();
    startLevel(1);
    feverTapsLeft_ = kFeverTaps;
    endFever();
    createRandomBlock();
    // Loading comes after the defaults, because an older save leaves some fields as they were set
    // above. The start dialog, which fills the board, is shown only when no saved board was
    // loaded.
    if (!loadGame()) showStartUI();
    updateUI();
    reportRoundStarted();
}

void CBMXWindow::startLevel(int level) {
    level_ = level;
    target_ = targetOf(level);
    levelScore_ = 0;
    comboLevel_ = 0;
    stepsLeft_ = kStepsPerLevel;
    successShown_ = false;
}

void CBMXWindow::abandonTurn() {
    creditFlyingPoints();
    for (AnimationCounter* animations : {&popping_, &closing_, &sweeping_}) animations->cancel();
    // The loop runs over a copy, since each removal changes the list of children.
    for (const Ptr<Node>& effect : std::vector(center_->getChildren())) effect->removeFromParent();
    finishFalls();
    step_ = Step::Idle;
}

void CBMXWindow::onTap() {
    step_ = Step::Crash;
    // The save is made before the group pops, so it holds the board as it was when tapped.
    saveGame();
    --stepsLeft_;
    updateUI();
}

void CBMXWindow::onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) {
    CrashScreen::onTouchUp(player, event, node, name);
    if (name != "btn_next_level") return;
    board_->clearData();
    abandonTurn();
    // This has to follow `abandonTurn`, which leaves the step at `Idle`.
    goToNextLevelIn(0);
}

void CBMXWindow::addScore(int points) {
    levelScore_ = saturatingAdd(levelScore_, points);
    CrashScreen::addScore(points);
}

// This is more than a query. With 1600 points and a target of 1500 it returns false and moves the
// target to 2600, so asking again at once returns true.
bool CBMXWindow::isGameOver() {
    creditFlyingPoints();
    if (score_ < target_) return true;
    target_ = saturatingAdd(score_, kTargetLead);
    level_ = saturatingAdd(level_, 1);
    updateUI();
    GVSound::playEffect("level_up.mp3");
    showCombo("levelup", "");
    return false;
}

// Pausing and losing

void CBMXWindow::pauseGame() {
    if (isIdle()) CrashScreen::pauseGame();
}

void CBMXWindow::onPauseAnswer(const std::string& name) {
    if (name == "restart") board_->clearData();
    CrashScreen::onPauseAnswer(name);
}

void CBMXWindow::endGame() {
    creditFlyingPoints();
    step_ = Step::Idle;
    scene_->playAnimation("default");
    CrashScreen::endGame();
}

// The lost level is played again, as the one after the level before it.
void CBMXWindow::revive() {
    // `nextLevel` adds the one again: a loss on level 4 steps back to 3, and level 4 then starts
    // with its level score at 0.
    --level_;
    goToNextLevelIn(0);
}

// The saved game

void CBMXWindow::saveGame() {
    // Flying tips are not saved, so their points must be in the score before it is written.
    creditFlyingPoints();
    // The order is that of `SavedField`. `restore` tells older saves by their length, so a new
    // field belongs at the end.
    const int fields[] = {score_, level_, target_, comboLevel_, fever_, levelScore_, feverTapsLeft_};
    storeSavedText(SavedText::ofGroups({SavedText::terminated(board_->values()), SavedText::joined(fields)}));
}

bool CBMXWindow::restore(const std::string& text) {
    const SavedText groups(text);
    const auto cells = groups.ints(0);
    std::vector<int> fields = groups.ints(1).value_or(std::vector<int>());
    // Any value but 0 means that the fever is on. It becomes 1 before the check for negative
    // fields, so a negative flag does not reject the save.
    if (fields.size() > kFever) fields[kFever] = fields[kFever] != 0;
    // Everything is checked before anything is assigned, so a rejected save changes nothing. The
    // size test must come before `min`, which needs at least one field.
    const bool sound = cells && std::ranges::all_of(*cells, CrashBoard::isCellValue) && fields.size() > kFever &&
                       std::ranges::min(fields) >= 0 && fields[kLevel] >= 1 && fields[kComboLevel] <= kFullCombo;
    if (!sound) return false;

    board_->setValues(*cells);
    score_ = fields[kScore];
    level_ = fields[kLevel];
    target_ = fields[kTarget];
    comboLevel_ = fields[kComboLevel];
    if (fields.size() > kLevelScore) levelScore_ = fields[kLevelScore];
    if (fields.size() > kFeverTapsLeft) feverTapsLeft_ = fields[kFeverTapsLeft];
    if (fields[kFever]) {
        startFever();
        GVSound::playEffect("fire_bk.mp3");
    }
    board_->getNode(false);
    return true;
}

}  // namespace quorrix
