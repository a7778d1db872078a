/*
 * Runs a round against the clock, in which quick taps build a combo and a full combo starts a
 * fever. Each update advances the fever clock and the game clock unless the game is paused or a
 * dialog is open. A step uses up one pending tap: it empties the tapped group, scores it by the
 * mode in force, and refills the board. Reaching the goal raises it and adds time; a clock that
 * runs out ends the round.
 */
#include "games/arcade/crash/CBMWindow.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "data/GameUtils.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "games/common/SavedBoard.h"
#include "ui/ButtonSounds.h"
#include "ui/layer/DialogManager.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {
namespace {

constexpr GameInfo kInfo{
    .type = GameType::CrashBlock, .name = "crashblock", .levelName = nullptr, .scene = "ui_game_crashblock.jxe"};

constexpr int kPointsPerCell = 10;
constexpr int kPointsPerCellInFever = 30;
constexpr int kQuickTapMilliseconds = 1000;
constexpr float kFullCombo = 5;
constexpr float kComboBarWidth = 200;
constexpr float kFeverSeconds = 5;
constexpr int kCountdownTenths = 100;

std::string withOneDecimal(float seconds) {
    char text[48];
    // The end pointer is needed because to_chars writes no terminating zero. Even the largest
    // float takes 42 characters here, so the buffer suffices.
    return {text, std::to_chars(text, std::end(text), seconds, std::chars_format::fixed, 1).ptr};
}

}  // namespace

CBMWindow* CBMWindow::getInstance() { return registeredOrNew<CBMWindow>("CBMWindow"); }

CBMWindow::CBMWindow() : CrashScreen(kInfo) {}

void CBMWindow::runGame() {
    resetRound();
    tapped_ = false;
    clock_ = kPlaySeconds;
    clockTenths_ = kNoTenths;
    goal_ = kFirstGoal;
    board_->resetData();
    finishFalls();
    createRandomBlock();
    updateUI();
    updateProgressAndSeconds();
}

void CBMWindow::updateUI() {
    CrashScreen::updateUI();
    setLabel(scene_, "score", concat(score_, '\n', goal_));
}

void CBMWindow::updateProgressAndSeconds() {
    showComboBar(combo_ * kComboBarWidth / kFullCombo);
    setLabel(scene_, "lab_time", withOneDecimal(clock_));
}

// The clocks

void CBMWindow::update(float dt) {
    // No time passes while any dialog, the guide for one, keeps the player from the board.
    if (!paused_ && !XDialog::getTopDialog()) {
        runFeverClock(dt);
        runGameClock(dt);
    }
    CrashScreen::update(dt);
}

void CBMWindow::runFeverClock(float dt) {
    // A fever that has run out stays at exactly 0 and is turned back here, so endFever is called
    // once for each fever.
    if (feverLeft_ <= 0) return;
    feverLeft_ = std::max(feverLeft_ - dt, 0.f);
    if (feverLeft_ == 0) endFever();
}

void CBMWindow::runGameClock(float dt) {
    if (clock_ <= 0) return;
    clock_ = std::max(clock_ - dt, 0.f);
    // The combo drains by 1 a second: left alone, a combo of 3 is down to 2 a second later.
    combo_ = clock_ > 0 ? std::max(combo_ - dt, 0.f) : 0;
    updateProgressAndSeconds();

    const int tenths = int(clock_ * 10);
    // The tenths are compared with those of the previous frame, so the sound starts once when the
    // clock reads 10.0 and not in each frame that reads so.
    if (std::exchange(clockTenths_, tenths) != tenths && tenths == kCountdownTenths) {
        countdownSound_ = GVSound::playEffect("count_down.mp3");
    }
    if (clock_ == 0) endGame();
}

void CBMWindow::addScore(int points) {
    // The base class has not added the points yet, so the goal is tested against the sum to come.
    if (saturatingAdd(score_, points) >= goal_) extendClock();
    CrashScreen::addScore(points);
}

void CBMWindow::extendClock() {
    // From a multiple of the first goal, this doubles the goal and adds one first goal more: 1, 3,
    // 7 and 15 times the first. Saturation keeps a huge goal from overflowing.
    goal_ = saturatingAdd(saturatingMul(goal_, 2), kFirstGoal - goal_ % kFirstGoal);
    // The new time is added to what is left, so a goal reached early keeps its lead.
    clock_ += kPlaySeconds;
    GVSound::stopAllEffect();
    GVSound::playEffect("level_up.mp3");
    showCombo("levelup", "");

    paused_ = true;
    const auto onClose = [this](int, const std::string&) {
        playClick();
        paused_ = false;
        return true;
    };
    XCustomDialog::createWithJXAnimationFile("game_continue.jxe")->showDialog(this, onClose, true);
}

// A turn

void CBMWindow::runStep() {
    // The tap is cleared as it is read, so one tap makes one turn.
    if (!std::exchange(tapped_, false)) return;
    // The tap may have come while the last one's cells were still falling.
    finishFalls();

    const std::vector<Cell> group = tappedGroup();
    for (const Cell cell : group) {
        playIfLoaded(board_->getBoxNode(cell), "disappear");
        board_->setBoxFlag(cell, kEmptyCell);
    }
    if (group.empty()) {
        miss();
    } else if (fever_) {
        scoreInFever(int(group.size()));
    } else {
        scoreWithCombo(int(group.size()));
    }
    // This runs after a miss too, when there are no gaps to fill but the check for a match is
    // still made.
    refill();
}

void CBMWindow::miss() {
    // In a fever a miss costs nothing.
    if (fever_) return;
    combo_ = 0;
    playIfLoaded(board_->getBoxNode(tappedCell()), "gray");
    GVSound::playEffect("move.mp3");
}

void CBMWindow::scoreInFever(int cells) {
    GVSound::playEffect("In_a_row11.mp3");
    addScore(kPointsPerCellInFever * cells);
    showScoreTip({0, 0}, kPointsPerCellInFever * cells);
}

void CBMWindow::scoreWithCombo(int cells) {
    const std::int64_t now = GameUtils::millisecondNow();
    // The combo has fractions because it drains between taps: from 1, a tap half a second later
    // finds 0.5 and makes it 1.5. A tap that comes too late starts again from 0.
    combo_ = now - std::exchange(lastScoringTap_, now) < kQuickTapMilliseconds ? combo_ + 1 : 0;
    GVSound::playEffect(concat("In_a_row", int(combo_) + 1, ".mp3"));
    // The factor is a whole number: three cells at a combo of 1.5 score 2 * 10 * 3 = 60.
    addScore(int(combo_ + 1) * kPointsPerCell * cells);
    showScoreTip({0, 0}, kPointsPerCell * cells);

    if (combo_ < kFullCombo) return;
    // Any excess is cut off. Fever taps leave the combo alone, so its 5 points and the 5 seconds
    // of fever run down together.
    combo_ = kFullCombo;
    feverLeft_ = kFeverSeconds;
    startFever();
}

void CBMWindow::refill() {
    CrashBoard::Moves moves;
    // The moves of all columns are collected first, so that they are shown as one fall.
    for (int column = 0; column < board_->width(); ++column) board_->fillColumn(column, moves);
    showFalls(moves);
    if (!checkAllGrids()) board_->makeRandomMatch();
}

// Pausing and the end

void CBMWindow::pauseGame() {
    if (!canPause()) return;
    paused_ = true;

    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_game_pause.jxe");
    JXAnimNode* scene = dialog->getScene();
    MainWindow::updateSettingUI(scene);
    updatePauseUI(scene);
    const auto onButton = [this, scene](int, const std::string& name) {
        playButtonSound(name, {"exit", "back"});
        // A button that changes a setting only refreshes the dialog; the others are passed on as
        // the player's answer.
        if (MainWindow::changeSetting(scene, name)) {
            updatePauseUI(scene);
            return false;
        }
        onPauseAnswer(name);
        return true;
    };
    dialog->showDialog(this, onButton, true);
}

void CBMWindow::endGame() {
    // A tap still pending must not start another turn after the end.
    tapped_ = false;
    scene_->playAnimation("default");
    stopLostGame();
    showFailedDialog([this](const std::string&) { paused_ = false; });
}

// The saved game

void CBMWindow::saveGame() { storeSavedText(SavedBoard::textOf(*board_, piece_, score_)); }

bool CBMWindow::restore(const std::string& text) {
    const auto saved = SavedBoard::parse(text);
    // Everything is checked before the first change, so a rejected text leaves the current game as
    // it was.
    if (!saved || !board_->accepts(saved->cells, CrashBoard::isCellValue)) return false;
    if (!saved->hasNoPiece() && !saved->hasPiece(CBMBlock::kHighestKind, CBMBlock::kHighestColor)) return false;

    board_->setValues(saved->cells);
    board_->getNode(false);
    // A saved game without a piece is valid and leaves the piece null.
    piece_ = saved->hasNoPiece() ? nullptr : CBMBlock::create(saved->kind(), *board_);
    if (piece_) {
        piece_->setValues(saved->matrix());
        moveBlockToButton(*piece_);
    }
    score_ = saved->score;
    return true;
}

}  // namespace quorrix
