#include "games/arcade/crash/CrashScreen.h"

#include <utility>

#include "data/GVSound.h"
#include "engine/actions/Actions.h"
#include "games/common/WeightedTable.h"
#include "ui/ButtonSounds.h"
#include "ui/SceneParts.h"

namespace quorrix {
namespace {

/// A touch that strays further is no tap.
constexpr float kTapReach = 40;
constexpr int kStandInTag = 10010;

constexpr Weighted kKinds[] = {{kPairKind, 1}, {kSingleKind, 0.5f}};
constexpr Weighted kTurns[] = {{0, 1}, {1, 1}};
constexpr float kHeldLift = 30;

}  // namespace

bool CrashScreen::init() {
    if (!GameScreen::init()) return false;
    showBoard(getBoard().getNode(false));
    blockCenter_ = findPart(scene_, "block_center");
    // Failing without the block centre lets moveBlockToButton use it untested.
    return center_ && blockCenter_;
}

// Tapping

bool CrashScreen::onTouchBegan(Touch* touch, Event* event) {
    if (!isIdle() || !GameScreen::onTouchBegan(touch, event)) return false;
    touchStart_ = touch->getLocation();
    isTap_ = true;
    if (hitTestButton(touchStart_) != kNoSlot) GVSound::playEffect("take.mp3");
    return true;
}

void CrashScreen::onTouchMoved(Touch* touch, Event*) {
    // Once the finger has strayed, coming back does not make it a tap again. A distance of exactly
    // 40 still counts as one.
    if (glm::distance(touch->getLocation(), touchStart_) > kTapReach) isTap_ = false;
}

// Since this touch went down, the game may have been paused, or another finger may have begun a turn.
void CrashScreen::onTouchEnded(Touch*, Event*) {
    // The exchange comes first, so the flag is cleared even when the game is busy.
    if (std::exchange(isTap_, false) && isIdle()) onTap();
}

void CrashScreen::onTouchUp(JXAnimNode*, Event*, Node*, const std::string& name) {
    playButtonSound(name, {"back"});
    onHeaderButton(name);
}

Cell CrashScreen::tappedCell() const {
    return getBoard().convertPositionToGrid(getBoard().getNode(true)->convertToNodeSpace(touchStart_));
}

std::vector<Cell> CrashScreen::tappedGroup() const {
    const CrashBoard& board = getBoard();
    const Cell tapped = tappedCell();
    CellMap group{{tapped, board.getBoxFlag(tapped)}};
    std::vector<Cell> order{tapped};
    board.getCanMixGrids(tapped, group, &order);
    if (order.size() == 1) return {};

    if (fever_) {
        // The loop runs over a copy because getAroundGrids is handed the group itself. Cells that
        // join during the loop are not expanded in turn, so a fever adds one ring and no more.
        for (const auto& [cell, color] : CellMap(group)) board.getAroundGrids(cell, group, &order);
    }
    return order;
}

// Falling

void CrashScreen::showFalls(const CrashBoard::Moves& moves) {
    CrashBoard& board = getBoard();
    for (const auto& [to, from] : moves) {
        if (Node* source = board.getBoxNode(from)) source->setVisible(false);
        Node* standIn = board.addStandIn(to);
        if (!standIn) continue;
        standIn->setTag(kStandInTag);
        standIn->setPosition(board.convertGridToPosition(from));
        falls_.run(standIn, actions::moveTo(kMoveSeconds, board.convertGridToPosition(to)));
    }
}

// Also the callback of falls_, so it runs by itself after the last landing.
void CrashScreen::finishFalls() {
    falls_.cancel();
    Node* root = getBoard().getNode(false);
    while (Node* standIn = root->getChildByTag(kStandInTag)) standIn->removeFromParent();
}

// Fever and combo

void CrashScreen::startFever() {
    fever_ = true;
    scene_->playAnimation("faver");
}

void CrashScreen::endFever() {
    fever_ = false;
    scene_->playAnimation("default");
}

void CrashScreen::showComboBar(float width) {
    if (Node* bar = findPart(scene_, "front")) bar->setContentSize({width, bar->getContentSize().height});
}

// The decorative piece

void CrashScreen::createRandomBlock() {
    piece_ = CBMXBlock::create(WeightedTable(kKinds).draw(), getBoard());
    for (int turns = WeightedTable(kTurns).draw(); turns > 0; --turns) piece_->rotate();
    moveBlockToButton(*piece_);
}

void CrashScreen::moveBlockToButton(Piece& piece) { piece.restOn(*blockCenter_); }

int CrashScreen::hitTestButton(Vec2 point) const {
    const Node* button = findPart(scene_, "btn_1");
    // The whole && chain is the condition, so without a piece the button is never hit.
    return piece_ && button && button->containsWorldPoint(point) ? 0 : kNoSlot;
}

void CrashScreen::updateBlock(Vec2 point) {
    if (piece_) piece_->holdAbove(point, kHeldLift);
}

}  // namespace quorrix
