/*
 * Runs a game in which pieces are dragged from three slots onto a board, as a small state machine.
 * A drop sets `step_` to Place, and `runStep` then plays one step per call: place, clear full
 * lines, refill the slots, test for the end. Cells leave the board's data at once but vanish on
 * screen over time, so the refill may have to wait for `clearing_` or `reviving_`, which report
 * back through `refillDue_`. A held piece stays in its slot until it is placed, so a touch can be
 * undone at any moment before that.
 */
#include "games/grid/drag/DragScreen.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/GVSound.h"
#include "engine/base/Text.h"
#include "games/common/SavedBoard.h"
#include "games/common/SavedText.h"
#include "games/common/SceneEffect.h"
#include "scene/core/JXAnimNodeAction.h"

namespace quorrix {
namespace {

constexpr float kWaitingScale = 0.5f;
constexpr float kRocketScale = 0.4f;
constexpr int kNoPiece = SavedBoard::kNoPiece;

}  // namespace

DragScreen::DragScreen(const GameInfo& info, const DragRules& rules, Ptr<Board> board)
    : GameScreen(info), rules_(rules), board_(std::move(board)) {}

bool DragScreen::init() {
    if (!GameScreen::init() || !center_) return false;
    showBoard(board_->getNode(false));
    return true;
}

void DragScreen::runGame() {
    resetRound();
    returnHeldBlock();
    // Animations of the last round must not ask for a refill in the new one, so the flag is
    // cleared after both counters are cancelled.
    clearing_.cancel();
    reviving_.cancel();
    refillDue_ = false;
    board_->resetData();
    createRandomBlocks();
    // A game may have been saved in the middle of a turn, which is then played out.
    step_ = loadGame() ? Step::Clear : Step::Idle;
    board_->getNode(false);
    announceRound();
}

void DragScreen::resumeGame() {
    returnHeldBlock();
    GameScreen::resumeGame();
}

void DragScreen::endGame() {
    returnHeldBlock();
    GameScreen::endGame();
}

// The waiting pieces

void DragScreen::createRandomBlock(int slot) {
    // Draws again until the type differs from all that wait. A piece still in `slot` counts too,
    // so a call on a filled slot brings another type. The family must have more types than there
    // are filled slots, or the loop would not end.
    const auto isWaiting = [this](int type) {
        return std::ranges::any_of(slots_, [type](Piece* piece) { return piece && piece->type() == type; });
    };
    int type = rules_.pieces.draws.draw();
    while (isWaiting(type)) type = rules_.pieces.draws.draw();
    fillSlot(slot, type);
}

void DragScreen::createRandomBlocks() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!slots_[slot]) createRandomBlock(slot);
    }
}

void DragScreen::fillSlot(int slot, int type) {
    slots_[slot] = type == kNoPiece ? nullptr : makeBlock(type);
    if (slots_[slot]) moveBlockToButton(*slots_[slot], slot);
}

Node* DragScreen::buttonOf(int slot) const { return findPart(scene_, concat("btn_", slot + 1)); }

void DragScreen::moveBlockToButton(Piece& piece, int slot) {
    const Node* button = buttonOf(slot);
    if (!button) return;
    // The button and the piece have different parents, so the position goes through world space
    // into that of the board's node.
    const Vec2 onScreen = button->getParent()->convertToWorldSpace(button->getPosition());
    piece.getNode()->setScale(kWaitingScale);
    piece.centerOn(board_->getNode(true)->convertToNodeSpace(onScreen));
}

void DragScreen::returnHeldBlock() {
    // The slot is let go before the piece moves back. With nothing held this does nothing, so
    // callers need not ask first.
    const int slot = std::exchange(heldSlot_, kNoSlot);
    if (slot != kNoSlot) moveBlockToButton(*slots_[slot], slot);
}

// The finger

int DragScreen::hitTestButton(Vec2 point) const {
    // Where buttons overlap, the higher slot wins. An empty slot under the finger ends the search,
    // even if another button lies beneath it.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        const Node* button = buttonOf(slot);
        if (button && button->containsWorldPoint(point)) return slots_[slot] ? slot : kNoSlot;
    }
    return kNoSlot;
}

bool DragScreen::onTouchBegan(Touch* touch, Event* event) {
    const bool busy = clearing_.isRunning() && !rules_.touchableWhileClearing;
    if (step_ != Step::Idle || busy || !takeFinger(touch, event)) return false;
    // The touch is taken even when it hits no piece; its end then leads to a Place step that
    // changes nothing.
    heldSlot_ = hitTestButton(touch->getLocation());
    if (heldSlot_ != kNoSlot) GVSound::playEffect("take.mp3");
    updateBlock(touch->getLocation());
    return true;
}

void DragScreen::onTouchMoved(Touch* touch, Event*) {
    if (finger_.is(*touch)) updateBlock(touch->getLocation());
}

void DragScreen::onTouchEnded(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    finger_.release();
    updateBlock(touch->getLocation());
    // The drop overwrites whatever step is pending. If a piece is held while an earlier clearing
    // finishes, for example, the refill may have run and EndTest be next; the flag brings both
    // back once this drop has been played out.
    refillDue_ |= step_ != Step::Idle;
    step_ = Step::Place;
}

void DragScreen::onTouchCancelled(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    finger_.release();
    returnHeldBlock();
}

void DragScreen::updateBlock(Vec2 point) {
    if (heldSlot_ == kNoSlot) return;
    const Vec2 position = center_->convertToNodeSpace(point) + rules_.dragOffset;
    Piece& piece = *slots_[heldSlot_];
    // The piece's cell is taken from the shifted position, not from the finger, so it lands where
    // it is seen.
    piece.setXY(board_->convertPositionToGrid(position));
    Node* node = piece.getNode();
    node->setScale(1);
    node->setPosition(position);
    node->setLocalZOrder(Piece::kHeldZOrder);
}

// The turn

bool DragScreen::isSettled() const {
    return step_ == Step::Idle && !refillDue_ && !clearing_.isRunning() && !reviving_.isRunning();
}

void DragScreen::runStep() {
    // The flag is read only when no step is pending, so a drop goes first and the refill is kept
    // for later.
    if (step_ == Step::Idle && std::exchange(refillDue_, false)) step_ = Step::Refill;
    // The step is reset before its handler runs, so a handler that sets no next step ends the
    // turn.
    switch (std::exchange(step_, Step::Idle)) {
    case Step::Idle: break;
    case Step::Place: place(); break;
    case Step::Clear: clearLines(); break;
    case Step::Refill:
        // New pieces come only when all three slots are empty, but the end test follows either
        // way, since the board has changed.
        if (std::ranges::none_of(slots_, [](Piece* piece) { return piece; })) createRandomBlocks();
        step_ = Step::EndTest;
        break;
    case Step::EndTest:
        if (isGameOver()) endGame();
        onTurnEnded();
        break;
    }
}

void DragScreen::place() {
    // A piece that does not fit goes back to its slot. `step_` stays Idle, so no turn is counted.
    if (heldSlot_ == kNoSlot || board_->isCollideWithBlock(*slots_[heldSlot_])) return returnHeldBlock();

    // Empties the slot and ends the hold together; the local pointer keeps the piece alive for the
    // rest of the method.
    const Ptr<Piece> piece = std::move(slots_[std::exchange(heldSlot_, kNoSlot)]);
    const Piece::Cells cells = piece->coveredCells();
    for (const auto& [cell, occupied] : cells) {
        board_->setBoxFlag(cell, piece->type());
        showEffect(center_, {.scene = rules_.placeEffect, .position = board_->convertGridToPosition(cell)});
    }
    board_->getNode(false);
    addScore(int(cells.size()));
    // `tipScore_` gathers the points of the whole move, a point per cell here and those for lines
    // in `clearLines`, which then shows the sum.
    tipScore_ += int(cells.size());
    GVSound::playEffect("place.mp3");
    step_ = Step::Clear;
}

void DragScreen::clearLines() {
    int lines = 0;
    // Lines are gathered before any cell is emptied, so that crossing lines all count. The set
    // holds a shared cell once: a full row and column of 8 make 2 lines but 15 cells to vanish.
    std::set<Cell> cells;
    for (const LineEffect& effect : rules_.lines) {
        for (const Lattice::Line& line : board_->fullLines(effect.direction)) {
            ++lines;
            cells.insert(line.begin(), line.end());
            showRocket(board_->getCenterGridOfLine(effect.direction, line.front()), effect.animation);
        }
    }
    for (const Cell cell : cells) vanish(cell, clearing_);
    if (lines > 0) {
        const int points = getScoreByLineCount(lines);
        addScore(points);
        tipScore_ += points;
    }
    showTipScore();
    // With animations running, `onCellsVanished` asks for the refill instead. They may also be
    // those of an earlier turn.
    if (!clearing_.isRunning()) step_ = Step::Refill;
}

void DragScreen::vanish(Cell cell, AnimationCounter& counter) {
    // The data is emptied before the animation starts, so tests for room already see the cell as
    // free.
    board_->setBoxFlag(cell, kEmptyCell);
    if (JXAnimNode* player = board_->getBoxNode(cell))
        counter.run(player, JXAnimNodeAction::create(player, "disappear"));
}

void DragScreen::onCellsVanished() {
    board_->getNode(false);
    refillDue_ = true;
}

void DragScreen::showRocket(Cell cell, const std::string& animation) {
    showEffect(board_->getNode(true), {.scene = "light_match.jxe",
                                       .position = board_->convertGridToPosition(cell),
                                       .scale = kRocketScale,
                                       .animation = animation});
}

bool DragScreen::isGameOver() const {
    // Empty slots count as pieces without room, so three empty slots would read as a lost game;
    // hence the refill comes before this test.
    return std::ranges::none_of(slots_, [this](Piece* piece) { return piece && board_->hasRoomFor(*piece); });
}

void DragScreen::crashThreeLines() {
    // Both rows named by the rules are included. The cells give no points, and once they have
    // vanished the refill and end test run again.
    for (int row = rules_.firstRevivedRow; row <= rules_.lastRevivedRow; ++row) {
        for (const Cell cell : board_->lattice().lineThrough(LineDirection::Row, {0, row})) vanish(cell, reviving_);
    }
}

// The saved game: the board's cells | the types of the waiting pieces | the score

void DragScreen::saveGame() {
    std::array<int, kSlots> types;
    // A held piece is still in its slot and is saved as waiting there.
    std::ranges::transform(slots_, types.begin(), [](Piece* piece) { return piece ? piece->type() : kNoPiece; });
    storeSavedText(
        SavedText::ofGroups({SavedText::terminated(board_->values()), SavedText::joined(types), toText(score_)}));
}

bool DragScreen::restore(const std::string& text) {
    const auto saved = SavedBoard::parse(text);
    const auto isCell = [this](int value) { return value == kEmptyCell || rules_.pieces.has(value); };
    const auto isSlot = [this](int type) { return type == kNoPiece || rules_.pieces.has(type); };
    // Everything is checked before anything is changed, so text that is refused leaves the board,
    // the pieces and the score as they were.
    if (!saved || !board_->accepts(saved->cells, isCell)) return false;
    if (saved->waiting.size() != kSlots || !std::ranges::all_of(saved->waiting, isSlot)) return false;

    board_->setValues(saved->cells);
    // The held piece is about to be replaced, so the hold is dropped without moving it back.
    heldSlot_ = kNoSlot;
    for (int slot = 0; slot < kSlots; ++slot) fillSlot(slot, saved->waiting[slot]);
    score_ = saved->score;
    return true;
}

}  // namespace quorrix
