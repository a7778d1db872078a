/*
 * Lets the player drag pieces between the tray and the board, and keeps track of which of them lie
 * there. Picking a piece up takes it out of `placed_`; each move then snaps it to a grid position,
 * copies its shape to `dragShadow_` and records in `legalDrop_` whether it fits. A drop lays the
 * piece where the shadow is, so it needs such a move before it, while a refused piece goes back to
 * its own place in the tray. A second shadow, `silhouette_`, marks the solution for the guide.
 */
#include "games/levels/tangram/JigsawPuzzleWindow.h"

#include <algorithm>
#include <utility>

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "games/common/level/Tray.h"
#include "games/levels/tangram/TangramLevel.h"
#include "platform/SNSFunction.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr GameInfo kInfo{.type = GameType::JigsawPuzzle,
                         .name = "jigsaw_puzzle",
                         .levelName = "level_jigsaw_puzzle",
                         .scene = "ui_game_jigsaw_puzzle.jxe",
                         .endless = false};

constexpr int kPiecesPerTrayRow = 8;
constexpr float kBannerClearance = 10;
constexpr int kShadowTexture = 1;
// The silhouette is drawn above the pieces at rest but below the one being held.
constexpr int kRestingZOrder = 0;
constexpr int kSilhouetteZOrder = 5;
constexpr int kHeldZOrder = 20;
constexpr Color3B kDeleteTint = rgb(0xff0000);

/// The middle of the piece's box, in the space of another node.
Vec2 boxCenterIn(const Node& space, const JPPolygon& piece) {
    return space.convertToNodeSpace(piece.getNode()->convertToWorldSpace(piece.getBoundBox().center()));
}

// The node is put on the target as a trial, then shifted by as much as the box missed it. If the
// target is (100, 50) and the center lands on (90, 70), the node ends at (110, 30). The scale must
// be set before, since it changes the miss, and `space` must have the scale and rotation of the
// node's parent.
void moveBoxCenterTo(Vec2 target, const Node& space, JPPolygon& piece) {
    piece.getNode()->setPosition(target);
    piece.getNode()->setPosition(target + (target - boxCenterIn(space, piece)));
}

/// A held piece hangs to the left of the finger and above it, where the hand does not hide it.
Vec2 offsetFromFinger(const JPPolygon& piece) {
    // A box of 96 by 48 points gives an offset of (-32, 16).
    const Size box = piece.getBoundBox().size;
    return Vec2{-box.width, box.height} / 3.f;
}

}  // namespace

JigsawPuzzleWindow* JigsawPuzzleWindow::getInstance() {
    return registeredOrNew<JigsawPuzzleWindow>("JigsawPuzzleWindow");
}

JigsawPuzzleWindow::JigsawPuzzleWindow() : PuzzleScreen(kInfo) {}

bool JigsawPuzzleWindow::init() {
    if (!PuzzleScreen::init()) return false;
    board_ = findPart(scene_, "background");
    tray_ = findPart(scene_, "btns");
    // Later code uses both nodes without a check, so the screen does not open without them.
    if (!board_ || !tray_) return false;
    dragShadow_ = addShadow(kRestingZOrder);
    silhouette_ = addShadow(kSilhouetteZOrder);
    if (SNSFunction_hasBanner()) tray_->setPositionY(tray_->getPositionY() + kBannerClearance);
    return true;
}

Ptr<JPPolygon> JigsawPuzzleWindow::addShadow(int zOrder) {
    // The shadow has no corners until `setPoints` gives it those of a piece. It stays out of
    // `pieces_`, so no collision test meets it.
    const Ptr<JPPolygon> shadow = JPPolygon::create(kShadowTexture, {}, true);
    shadow->getNode()->setVisible(false);
    stage_->addChild(shadow->getNode(), zOrder);
    return shadow;
}

void JigsawPuzzleWindow::runGame() {
    playingFinger_.release();
    // Points tapped for an unfinished piece belong to the level being left; with the list empty,
    // the next call just removes their dots.
    editorPoints_.clear();
    updateSelectedPoints();
    PuzzleScreen::runGame();
}

void JigsawPuzzleWindow::resumeGame() {
    playingFinger_.release();
    PuzzleScreen::resumeGame();
}

void JigsawPuzzleWindow::updateUI() {
    PuzzleScreen::updateUI();
    const int best = UserDataManager::getInstance()->getBestScore(getGameType());
    setLabel(scene_, "best_score", concat(GameUtils::localizedString("txt_best_score"), best));
    setLabel(scene_, "title_1", levelNumberText());
    // Outside the editor the board is hidden, yet `pickUp` goes on measuring against it.
    board_->setVisible(isEditing());
    setPartVisible(scene_, "background_1", !isEditing());
    if (Node* rim = findPart(scene_, "anim_editor.bk_2")) {
        rim->setColor(editorMode_ == EditorMode::Delete ? kDeleteTint : kWhite);
    }
}

// The pieces

void JigsawPuzzleWindow::createBlocks() {
    releaseAllPolygons();
    for (const Ptr<JPPolygon>& piece : readTangramLevel(levelObject())) addPiece(piece);
    layoutBlocks(nullptr);
    // The tray layout has just marked every piece as off the board; the editor wants them all at
    // their solutions instead.
    if (isEditing()) showSolved();
}

void JigsawPuzzleWindow::addPiece(Ptr<JPPolygon> piece) {
    stage_->addChild(piece->getNode());
    pieces_.push_back(std::move(piece));
}

void JigsawPuzzleWindow::releaseAllPolygons() {
    // `selected_` is an index and `placed_` holds bare pointers, so both are reset before the
    // pieces they refer to are let go.
    selected_ = kNoPiece;
    placed_.clear();
    pieces_.clear();
    dragShadow_->getNode()->setVisible(false);
}

void JigsawPuzzleWindow::layoutBlocks(const JPPolygon* only) {
    std::vector<Size> boxes;
    // All pieces are measured even when only one is to be laid, because the tray's scale and the
    // place of each index depend on the whole set. A returning piece thus finds its old place.
    for (const Ptr<JPPolygon>& piece : pieces_) boxes.push_back(piece->getBoundBox().size);
    const Tray tray = layOutTray(boxes, kPiecesPerTrayRow, Director::getInstance().getWinSize().width);

    // A tray that is higher than its place grows downwards, away from the board.
    const Vec2 anchor = stage_->convertToNodeSpace(tray_->getParent()->convertToWorldSpace(tray_->getPosition()));
    // If the place is 100 high and the tray comes out at 160, the middle moves down by 30 and the
    // upper edge stays where it was.
    const Vec2 middle{0, anchor.y - std::max(0.f, (tray.height - tray_->getContentSize().height) / 2)};

    for (std::size_t index = 0; index < pieces_.size(); ++index) {
        JPPolygon& piece = *pieces_[index];
        if (only && only != &piece) continue;
        placed_.erase(&piece);
        piece.setGridPosition(JPPolygon::kOffBoard);
        piece.getNode()->setScale(tray.scale);
        piece.getNode()->setLocalZOrder(kRestingZOrder);
        // This comes after `setScale`, on which the position of the box's center depends.
        moveBoxCenterTo(middle + tray.centers[index], *stage_, piece);
    }
}

// Nothing is tested here: the game checks the fit beforehand, and the editor lays overlapping
// pieces on purpose.
void JigsawPuzzleWindow::layOnBoard(JPPolygon& piece, Vec2 gridPosition) {
    piece.setGridPosition(gridPosition);
    piece.updateNodePosition();
    piece.getNode()->setScale(1);
    piece.getNode()->setLocalZOrder(kRestingZOrder);
    placed_.insert(&piece);
}

bool JigsawPuzzleWindow::isBlockInMap(const JPPolygon& piece) {
    const Rect board(0, 0, JPPolygon::kBoardCells, JPPolygon::kBoardCells);
    // The board is convex, so a piece is inside when all its corners are. A corner at (8, 2) moved
    // by (3, 0) comes to 11 and rules the position out.
    return std::ranges::all_of(piece.getPoints(),
                               [&](Vec2 corner) { return board.contains(piece.getGridPosition() + corner); });
}

bool JigsawPuzzleWindow::isCollideWithOtherBlocks(const JPPolygon& piece, const JPPolygon* except) const {
    // `except` is the piece whose shape is being tried out. Its shadow would otherwise collide
    // with the piece itself.
    return std::ranges::any_of(
        pieces_, [&](const JPPolygon* other) { return other != except && piece.isCollidedWithOther(*other); });
}

bool JigsawPuzzleWindow::fitsOnBoard(const JPPolygon& shape, const JPPolygon* except) const {
    // Pieces in the tray stand at grid position (-100, -100), far from any shape that passes the
    // first test, so they never block a place on the board.
    return isBlockInMap(shape) && !isCollideWithOtherBlocks(shape, except);
}

// Dragging

bool JigsawPuzzleWindow::onTouchBegan(Touch* touch, Event* event) {
    // A lone finger always has this id. Refusing it for a finger long gone would leave the board dead.
    if (touch->getId() == 0) playingFinger_.release();
    // A second finger stops here and never reaches the base class, so it cannot take over the held
    // piece.
    return playingFinger_.follow(*touch) && PuzzleScreen::onTouchBegan(touch, event);
}

void JigsawPuzzleWindow::onTouchCancelled(Touch* touch, Event* event) {
    if (playingFinger_.is(*touch)) playingFinger_.release();
    PuzzleScreen::onTouchCancelled(touch, event);
}

int JigsawPuzzleWindow::pieceAt(Vec2 point) const {
    // Where pieces overlap, as they may in the editor, the lowest index wins.
    for (int index = 0; index < getPieceCount(); ++index) {
        if (pieces_[index]->containPoint(point, true)) return index;
    }
    return kNoPiece;
}

int JigsawPuzzleWindow::pieceBoxAt(Vec2 point) const {
    for (int index = 0; index < getPieceCount(); ++index) {
        const JPPolygon& piece = *pieces_[index];
        // The point is brought into the node's own space, which accounts for the smaller scale in
        // the tray.
        if (piece.getBoundBox().contains(piece.getNode()->convertToNodeSpace(point))) return index;
    }
    return kNoPiece;
}

int JigsawPuzzleWindow::pickUp(Vec2 point) {
    // The boxes of pieces on the board overlap; those of the small pieces in the tray make easier targets.
    const int index = board_->containsWorldPoint(point) ? pieceAt(point) : pieceBoxAt(point);
    if (index != kNoPiece) placed_.erase(pieces_[index]);
    return index;
}

void JigsawPuzzleWindow::updateBlock(Vec2 point, bool placeAtSolution) {
    if (selected_ == kNoPiece) return;
    JPPolygon& piece = *pieces_[selected_];
    Node* node = piece.getNode();
    // The piece leaves its tray scale before its box is measured for the position below.
    node->setScale(1);
    node->setLocalZOrder(kHeldZOrder);
    if (placeAtSolution) {
        node->setPosition(kSolution);
    } else {
        moveBoxCenterTo(center_->convertToNodeSpace(point) + offsetFromFinger(piece), *center_, piece);
    }
    // Only the grid position snaps. The node stays with the finger, and the shadow shows the
    // snapped place.
    piece.setGridPosition(GameUtils::getGridPoint(node->getPosition(), JPPolygon::kCellSize));

    dragShadow_->setPoints(piece.getPoints(), true);
    dragShadow_->setGridPosition(piece.getGridPosition());
    dragShadow_->updateNodePosition();
    legalDrop_ = fitsOnBoard(*dragShadow_, &piece);
    // The guide hides the shadow but leaves `legalDrop_` as it is, so the piece can still be
    // dropped.
    dragShadow_->getNode()->setVisible(legalDrop_ && !isGuideOn());
}

void JigsawPuzzleWindow::drop() {
    layOnBoard(*pieces_[selected_], dragShadow_->getGridPosition());
    dragShadow_->getNode()->setVisible(false);
}

void JigsawPuzzleWindow::returnToTray(int piece) {
    layoutBlocks(pieces_[piece]);
    dragShadow_->getNode()->setVisible(false);
}

std::optional<PuzzleScreen::GuidePath> JigsawPuzzleWindow::markSolution(int index) {
    const JPPolygon& piece = *pieces_[index];
    silhouette_->setPoints(piece.getPoints(), true);
    silhouette_->setGridPosition(kSolution);
    // There is nothing to point at while another piece covers part of the solution. The silhouette
    // needs its corners and grid position before this, as it is the shape being tested.
    if (isEditing() || !fitsOnBoard(*silhouette_, &piece)) return std::nullopt;
    silhouette_->getNode()->setVisible(true);
    return GuidePath{boxCenterIn(*stage_, piece), boxCenterIn(*stage_, *silhouette_)};
}

}  // namespace quorrix
