/*
 * Runs the turns of the merge game as steps that update() carries out. A touch either swaps the
 * next single with the store or starts a turn at the touched cell. Placing collects the equal
 * neighbours and slides them together; when the last slide ends, the counter's callback moves on
 * to merging, which goes back to placing for as long as a new cell results. Ending the turn checks
 * for a full board and draws the next single.
 */
#include "games/arcade/tapmerge/SLTWindow.h"

#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "games/common/LineScore.h"
#include "games/common/SceneEffect.h"
#include "games/common/WeightedTable.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

// The weights add up to 100, so each can be read as a percentage.
constexpr Weighted kLevelWeights[] = {{1, 75}, {2, 15}, {3, 5}, {4, 3}, {5, 1}, {6, 0.8f}, {7, 0.2f}};
constexpr WeightedTable kLevelDraws(kLevelWeights);

constexpr size_t kSmallestGroup = 3;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDelayAfterMerge = 0.1f;

constexpr Vec2 kHeldOffset{-2 * SquareLattice::kCellSize, 4 * SquareLattice::kCellSize};
constexpr int kHeldZOrder = 20;

}  // namespace

SLTWindow* SLTWindow::getInstance() { return registeredOrNew<SLTWindow>("SLTWindow"); }

bool SLTWindow::init() {
    if (!XBaseWindow::init()) return false;
    scene_ = loadScene("ui_game_vevazada.jxe", this);
    center_ = findPart(scene_, "center");
    Node* boardParent = findPart(scene_, "scene_parent");
    if (!center_ || !boardParent) return false;
    addChild(scene_);
    boardParent->addChild(board_->getNode());
    return true;
}

void SLTWindow::onEnter() {
    scheduleUpdate();
    XBaseWindow::onEnter();
    runGame();
}

void SLTWindow::onExit() {
    unscheduleUpdate();
    XBaseWindow::onExit();
    GVSound::stopMusic();
}

void SLTWindow::runGame() {
    // Cancelled before the step is reset, or a slide of the old game could end later and start a
    // merge in the new one.
    sliding_.cancel();
    step_ = Step::Idle;
    score_ = 0;
    paused_ = false;
    board_->resetData();
    board_->getNode();
    createRandomBlock();
    updateUI();
    GameUtils::playMusic(false);
}

void SLTWindow::updateUI() { setLabel(scene_, "score", score_); }

// The next single

SLTBLOCK* SLTWindow::createRandomBlock() {
    // The old single is released by this assignment, and its destructor takes its node off the
    // board.
    next_ = SLTBLOCK::create(kLevelDraws.draw(), *board_);
    moveBlockToButton(*next_);
    return next_;
}

void SLTWindow::moveBlockToButton(SLTBLOCK& single) {
    const Node* button = findPart(scene_, "btn_1");
    if (!button) return;
    // The button and the single hang under different parents, so the position goes through world
    // space into the board's.
    const Vec2 onScreen = button->getParent()->convertToWorldSpace(button->getPosition());
    single.getNode()->setPosition(board_->getNode(true)->convertToNodeSpace(onScreen) - single.getBoundBox().center());
}

void SLTWindow::useStore() {
    // Read before it is overwritten, as this is a swap: with 2 stored and a next single of 3, the
    // store gets 3 and the next single becomes 2. An empty store just takes the single, and a new
    // one is drawn.
    const int stored = board_->getBoxFlag(SLTMap::kStore);
    board_->setBoxFlag(SLTMap::kStore, next_->type());
    board_->getNode();
    if (stored == kEmptyCell) {
        createRandomBlock();
    } else {
        next_->setType(stored);
        next_->getNode();
    }
}

// The turn

bool SLTWindow::onTouchBegan(Touch* touch, Event* event) {
    // Touches count between turns only, so touchedCell_ cannot change while a merge is using it.
    if (paused_ || step_ != Step::Idle || !XBaseWindow::onTouchBegan(touch, event)) return false;
    touchedCell_ = board_->convertPositionToGrid(board_->getNode(true)->convertToNodeSpace(touch->getLocation()));
    if (touchedCell_ == SLTMap::kStore) {
        useStore();
    } else {
        step_ = Step::Place;
    }
    return true;
}

void SLTWindow::update(float dt) {
    if (paused_) return;
    if (turnDelay_ > 0) {
        turnDelay_ -= dt;
        return;
    }
    switch (step_) {
    // Sliding waits for the callback of sliding_, not for the clock.
    case Step::Sliding:
    case Step::Idle: break;
    case Step::Place: place(); break;
    case Step::Merge: merge(); break;
    case Step::EndTurn: endTurn(); break;
    }
}

void SLTWindow::place() {
    // After a merge this step runs again with the merged cell already filled, and then nothing is
    // placed.
    if (board_->getBoxFlag(touchedCell_) == kEmptyCell) {
        board_->setBoxFlag(touchedCell_, next_->type());
        board_->getNode();
    }
    // The search starts from a group that already holds the touched cell, so the size below
    // includes it: a placed cell with two equal neighbours makes 3.
    group_ = {{touchedCell_, board_->getBoxFlag(touchedCell_)}};
    board_->getCanMixGrids(touchedCell_, group_);
    if (group_.size() >= kSmallestGroup) {
        const Vec2 target = board_->convertGridToPosition(touchedCell_);
        for (const auto& [cell, level] : group_) {
            sliding_.run(board_->getBoxNode(cell), actions::moveTo(kSlideSeconds, target));
        }
    }
    // A group that is too small has started no slide, so the counter is not running and the turn
    // ends.
    step_ = sliding_.isRunning() ? Step::Sliding : Step::EndTurn;
}

void SLTWindow::merge() {
    // Three cells of level 2 leave one of level 3. Three of level 7 would give 8, which is above
    // kTopLevel, so all of them vanish and the turn ends.
    const int merged = group_[touchedCell_] + 1;
    // Empties the touched cell as well, so the merged level has to be written afterwards.
    for (const auto& [cell, level] : group_) board_->setBoxFlag(cell, kEmptyCell);
    const bool survives = merged <= SLTMap::kTopLevel;
    if (survives) board_->setBoxFlag(touchedCell_, merged);
    board_->getNode();
    turnDelay_ = kDelayAfterMerge;
    // The new cell is tested like a placed one, so merges chain.
    step_ = survives ? Step::Place : Step::EndTurn;
}

void SLTWindow::endTurn() {
    // endGame() opens its dialog and returns, so the lines below still run and leave the window
    // idle with a fresh single.
    if (isGameOver()) endGame();
    group_.clear();
    step_ = Step::Idle;
    createRandomBlock();
}

bool SLTWindow::isGameOver() const { return board_->emptyCells().empty(); }

// Scoring and dragging

void SLTWindow::addScore(int points) {
    score_ = saturatingAdd(score_, points);
    updateUI();
}

int SLTWindow::getScoreByLineCount(int lines) {
    playComboSound(lines);
    return pointsForLines(lines);
}

void SLTWindow::showScoreTip(Vec2 position, int points) {
    showEffect(center_, {.scene = "game_score_tip.jxe", .position = position, .text = toText(points)});
}

void SLTWindow::updateBlock(Vec2 point) {
    if (!next_) return;
    Node* node = next_->getNode();
    node->setPosition(center_->convertToNodeSpace(point) + kHeldOffset);
    node->setScale(1);
    node->setLocalZOrder(kHeldZOrder);
}

}  // namespace quorrix
