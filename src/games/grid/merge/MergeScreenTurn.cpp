// The turn of a merge game: place, then merge and upgrade for as long as groups form, then test for the end.
// Effects hang under the board's root node, since the scenes scale "center" for the tips and not with the board.

#include <utility>

#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/actions/Actions.h"
#include "games/common/SceneEffect.h"
#include "games/grid/merge/MergeScreen.h"
#include "ui/Gold.h"

namespace quorrix {
namespace {

constexpr size_t kSmallestGroup = 3;
constexpr float kSlideSeconds = 0.2f;
constexpr float kGraceSeconds = 1;
constexpr int kEffectZOrder = 100;

}  // namespace

void MergeScreen::update(float dt) {
    GameScreen::update(dt);
    // The grace time stands still during a pause.
    if (paused_ || !graceLeft_) return;
    *graceLeft_ -= dt;
    if (*graceLeft_ <= 0) endGame();
}

// Does one step per call. Sliding does nothing here, since the end of the slides moves it on to
// Upgrade.
void MergeScreen::runStep() {
    switch (step_) {
    case Step::Idle:
    case Step::Sliding: break;
    case Step::Place: place(); break;
    case Step::Merge: merge(); break;
    case Step::Upgrade: upgrade(); break;
    case Step::EndTest: testEnd(); break;
    }
}

// Plays the turn out without waiting for animations. It stops before the end test, which could end
// the game or start the grace time; by then upgrade() has already drawn the next piece. The loop
// ends because each merge takes at least three cells and gives back one at most.
void MergeScreen::hurryTurn() {
    if (turning_.isRunning()) finishTurning();
    while (step_ != Step::Idle && step_ != Step::EndTest) {
        if (step_ == Step::Sliding) {
            sliding_.cancel();
            step_ = Step::Upgrade;
        }
        runStep();
    }
}

void MergeScreen::place() {
    // Set first, so that a drop that fails leaves the game waiting for another try. Such a drop
    // does not stop the grace time, and neither does turning the piece.
    step_ = Step::Idle;
    if (!held_ || board_->isCollideWithBlock(*piece_)) return returnHeldBlock();

    // Leaves piece_ null until upgrade() draws the next one, so a touch in between has nothing to
    // hold.
    const Piece::Cells cells = std::exchange(piece_, nullptr)->coveredCells();
    held_ = false;
    graceLeft_.reset();
    multiplier_ = 1;
    // Only the cells just filled are examined for groups, not the whole board.
    pending_ = {cells.begin(), cells.end()};
    for (const auto& [cell, number] : cells) {
        board_->setBoxFlag(cell, number);
        showEffect(board_->getNode(true),
                   {.scene = rules_.placeEffect, .position = board_->convertGridToPosition(cell)});
    }
    board_->getNode(false);
    addScore(int(cells.size()));
    tipScore_ += int(cells.size());
    GVSound::playEffect("place.mp3");
    step_ = Step::Merge;
}

void MergeScreen::merge() {
    int points = 0;
    // The old targets are taken out as the loop starts, so pending_ can collect the cells where
    // groups do merge.
    for (const auto& [target, number] : std::exchange(pending_, {})) {
        CellMap group;
        board_->getCanMixGrids(target, group);
        if (group.size() < kSmallestGroup) continue;
        for (const auto& [cell, value] : group) {
            sliding_.run(board_->getBoxNode(cell),
                         actions::moveTo(kSlideSeconds, board_->convertGridToPosition(target)));
            // Emptied at once, so that another target in the same group cannot take and score
            // these cells again. The number that replaces them is written in upgrade(), after the
            // slide.
            board_->setBoxFlag(cell, kEmptyCell);
        }
        pending_[target] = number;
        // A group of four in the second round of merges makes 2 x 4 = 8 points.
        const int groupPoints = multiplier_ * int(group.size());
        points += groupPoints;
        if (number == rules_.topNumber) tipScore_ += groupPoints;
    }
    if (points > 0) addScore(points);
    tipScore_ += points;
    showTipScore();
    // Without a group nothing slides, and upgrade() then finds pending_ empty and closes the turn.
    step_ = sliding_.isRunning() ? Step::Sliding : Step::Upgrade;
}

void MergeScreen::upgrade() {
    // No group formed, so the chain is over. The piece is drawn only now because its numbers
    // depend on the highest one that the merges left on the board.
    if (pending_.empty()) {
        piece_ = createRandomBlock();
        step_ = Step::EndTest;
        return;
    }
    for (auto& [cell, number] : pending_) {
        if (number == rules_.topNumber) {
            burst(cell);
            number = kEmptyCell;
        } else {
            const Vec2 position = board_->convertGridToPosition(cell);
            showEffect(board_->getNode(true),
                       {.scene = rules_.mergeEffect, .position = position, .zOrder = kEffectZOrder});
            GVSound::playEffect("block_mix.mp3");
            // The raised number stays in pending_ as well, so the next merge starts from this
            // cell: three 4s become a 5, which may then meet two more.
            ++number;
        }
        board_->setBoxFlag(cell, number);
    }
    board_->getNode(bursts_ > 0);
    // Each further round of the same turn is worth more; place() sets it back to 1.
    ++multiplier_;
    step_ = Step::Merge;
}

void MergeScreen::burst(Cell cell) {
    emptySurroundings(cell);
    addGold(1);
    updateUI();
    GVSound::playEffect("clear7.mp3");
    // Counted before upgrade() fetches the board's node, so that the cells taken are still shown
    // under the effect; showGold counts it off again.
    ++bursts_;
    const auto showGold = [this] {
        --bursts_;
        showEffect(board_->getNode(false), {.scene = "money.jxe", .scale = rules_.burstScale, .zOrder = kEffectZOrder});
    };
    showEffect(board_->getNode(true), {.scene = "dots.jxe",
                                       .position = board_->convertGridToPosition(cell),
                                       .scale = rules_.burstScale,
                                       .zOrder = kEffectZOrder,
                                       .onEnded = showGold});
}

// Changes the values alone. revive() and the end of a burst fetch the board's node afterwards to
// show the result.
void MergeScreen::emptySurroundings(Cell cell) {
    CellMap around;
    board_->getAroundGrids(cell, around);
    for (const auto& [taken, number] : around) board_->setBoxFlag(taken, kEmptyCell);
}

void MergeScreen::testEnd() {
    step_ = Step::Idle;
    // The growth comes before the tests, since the cell it fills may be the last one or the one
    // that the piece needed.
    if (growthMode_ && growthClock_.countTurn()) {
        board_->addRandomFlag();
        board_->getNode(false);
    }
    // A full board ends the game at once, as no turn can help. If there are empty cells but the
    // piece does not fit as it lies, the player gets kGraceSeconds to turn and place it.
    if (isGameOver()) {
        endGame();
    } else if (!canPutInMap(*piece_)) {
        showTextTip(center_, {0, 0}, GameUtils::localizedString(rules_.noRoomTip));
        graceLeft_ = kGraceSeconds;
    }
}

}  // namespace quorrix
