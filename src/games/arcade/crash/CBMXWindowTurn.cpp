// A turn of Star Pop, from the tap to the end of a level.

#include <algorithm>
#include <utility>

#include "data/GVSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Numbers.h"
#include "games/arcade/crash/CBMXWindow.h"

namespace quorrix {
namespace {

/// The cells of a group are worth 5, 15, 25 and so on, which makes five times the square of their number.
constexpr int kFirstCellPoints = 5;
constexpr int kPointsStep = 10;
constexpr int kFullBonus = 1000;
// Three cells left over bring 1000 - 3 * 100 = 700; from ten cells on the bonus is 0.
constexpr int kBonusLostPerCell = 100;
/// A tap in a fever that scores more than this is cheered.
constexpr int kCheeredPoints = 180;

// Seconds
constexpr float kPopInterval = 0.05f;
constexpr float kPopLength = 0.2f;
constexpr float kTipInterval = 0.1f;
constexpr float kFallWait = 0.2f;
constexpr float kSweepInterval = 0.1f;
constexpr float kSweepLength = 0.4f;
constexpr float kFeverFadePerCell = 0.18f;
constexpr float kWaitAfterLevel = 1.5f;
constexpr float kWaitAfterStepLevel = 3;

}  // namespace

// Each call runs one step, and that step chooses its successor. `Idle` waits for a tap, and `Busy`
// for the callback of an animation counter or of the start dialog.
void CBMXWindow::runStep() {
    switch (step_) {
    case Step::Idle:
    case Step::Busy: break;
    case Step::Crash: return crash();
    case Step::Fall: return fall();
    case Step::CloseColumns: return closeColumns();
    case Step::LevelEnd: return endLevel();
    case Step::NextLevel: return nextLevel();
    }
}

void CBMXWindow::crash() {
    const std::vector<Cell> group = tappedGroup();
    const int cells = int(group.size());
    // Four cells give 5 * 4 * 4 = 80, the same as their tips of 5, 15, 25 and 35 together.
    const int points = kFirstCellPoints * cells * cells;
    // This is what the level score will be when the tips of this tap have landed. It is worked out
    // before the loop, which may pay points at once if a tip cannot be shown.
    levelScoreAfterTap_ = saturatingAdd(levelScore_, points);
    tapDisplayTime_ = cells * kTipInterval;
    setLabel(scene_, "lab_crash_num", cells);
    setLabel(scene_, "lab_crash_score", points);

    for (int i = 0; i < cells; ++i) {
        popping_.run(board_->getBoxNode(group[i]), pop(group[i], i * kPopInterval, kPopLength));
        showMoveToScoreTip(board_->convertGridToPosition(group[i]), kFirstCellPoints + i * kPointsStep,
                           i * kTipInterval);
    }
    // If no animation was started, no callback will set the next step, so it is set here. The
    // empty group of `fillBoard` then leaves before it can touch the combo or a fever tap.
    step_ = popping_.isRunning() ? Step::Busy : Step::Fall;
    if (group.empty()) return;

    if (fever_) {
        spendFeverTap(points);
    } else {
        countCombo(cells);
    }
    showScoreTip({0, 0}, points);
}

// A full bar stays full for as long as the groups are big enough to have filled it.
void CBMXWindow::countCombo(int cells) {
    // From an empty bar, groups of 3, 4 and 5 fill it. A group of 3 at level 1 falls short of 4
    // and drops the combo to 0. The `min` keeps a full bar on the last threshold.
    const int threshold = kComboThresholds[std::min(comboLevel_, kFullCombo - 1)];
    comboLevel_ = cells < threshold ? 0 : std::min(comboLevel_ + 1, kFullCombo);
}

void CBMXWindow::spendFeverTap(int points) {
    // Six cells score exactly 180 and are not cheered; seven score 245 and are.
    if (points > kCheeredPoints) showComboTip({0, 0}, 0);
    if (--feverTapsLeft_ > 0) return;
    // A restored game may begin with 0 taps left, which the decrement takes to -1. `restore`
    // refuses negative fields, so the count must not stay below 0.
    feverTapsLeft_ = 0;
    fever_ = false;
    comboLevel_ = 0;
    scene_->playAnimation("default", popping_.count() * kFeverFadePerCell, {}, false);
    GVSound::stopAllEffect();
}

void CBMXWindow::fall() {
    // The exchange stands first, so the request is used up in step mode too.
    const bool refill = std::exchange(refill_, false) || stepMode_;
    // The weights must be chosen before `fillColumn` draws any colours.
    if (refill) board_->randomTypeIndex(level_);
    CrashBoard::Moves moves;
    for (int column = 0; column < board_->width(); ++column) board_->fillColumn(column, moves, refill);
    showFalls(moves);
    updateProgressAndSeconds();
    turnDelay_ = kFallWait;
    step_ = Step::CloseColumns;
}

// One column at a time: the step runs again when the cells have arrived.
void CBMXWindow::closeColumns() {
    for (const Cell cell : board_->closeColumn()) {
        const Vec2 left = board_->convertGridToPosition({cell.column - 1, cell.row});
        // The board's values have already moved, while the players are still at their old places
        // and slide after them. When all have arrived, `closing_` updates the board's node.
        closing_.run(board_->getBoxNode(cell), actions::moveTo(kMoveSeconds, left));
    }
    // A gap two columns wide takes two rounds; the turn goes on when a round moves nothing.
    if (closing_.isRunning()) {
        step_ = Step::Busy;
    } else if (stepMode_) {
        judgeStep();
    } else {
        step_ = canCrashElement() ? Step::Idle : Step::LevelEnd;
    }
}

void CBMXWindow::judgeStep() {
    // The tips may still be flying, so the score they will lead to is compared. This comes before
    // the count of steps, so a last tap that reaches the target wins.
    if (levelScoreAfterTap_ >= target_) {
        calmDown();
        GVSound::playEffect("applause.mp3");
        // The wait grows with the group, to let its tips land: four cells make it 0.4 + 3 seconds.
        goToNextLevelIn(tapDisplayTime_ + kWaitAfterStepLevel);
    } else if (stepsLeft_ > 0) {
        step_ = Step::Idle;
    } else {
        endGame();
    }
}

void CBMXWindow::endLevel() {
    calmDown();
    bonus_ = kFullBonus;
    setPartVisible(scene_, "label_praise", true);
    updateUI();

    const auto shrinkBonus = [this] {
        bonus_ = std::max(bonus_ - kBonusLostPerCell, 0);
        updateUI();
    };
    // The cells are collected first, because `pop` empties them and would change the board during
    // the enumeration.
    CellMap left;
    board_->enumerateAllBox([&](Cell cell, int color) {
        if (color != kEmptyCell) left[cell] = color;
    });
    for (const auto& [cell, color] : left) {
        // The count grows with each cell started, so they go one after another, at 0.1, 0.2, 0.3
        // seconds and so on, and the bonus shrinks as each one finishes.
        const float delay = (sweeping_.count() + 1) * kSweepInterval;
        sweeping_.run(board_->getBoxNode(cell),
                      actions::sequence({pop(cell, delay, kSweepLength), actions::call(shrinkBonus)}));
    }

    if (sweeping_.isRunning()) {
        step_ = Step::Busy;
    } else {
        // Emptying the board wins the level, whatever the score.
        addScore(bonus_);
        goToNextLevelIn(kWaitAfterLevel);
    }
}

void CBMXWindow::judgeLevel() {
    // Everything owed is paid before the comparison. With 400 points, a target of 1000 and four
    // cells left over, the bonus of 600 just wins the level.
    creditFlyingPoints();
    addScore(bonus_);
    if (levelScore_ < target_) return endGame();
    GVSound::playEffect("applause.mp3");
    goToNextLevelIn(kWaitAfterLevel);
}

void CBMXWindow::calmDown() {
    endFever();
    comboLevel_ = 0;
    GVSound::stopAllEffect();
}

void CBMXWindow::goToNextLevelIn(float seconds) {
    turnDelay_ = seconds;
    step_ = Step::NextLevel;
}

void CBMXWindow::nextLevel() {
    // These points belong to the finished level. Credited after `startLevel`, they would count
    // towards the new one.
    creditFlyingPoints();
    startLevel(saturatingAdd(level_, 1));
    updateUI();
    GVSound::playEffect("level_up.mp3");
    showStartUI();
    step_ = Step::Busy;
}

}  // namespace quorrix
