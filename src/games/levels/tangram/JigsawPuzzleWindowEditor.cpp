// The tangram's level editor: pieces are drawn by tapping their corners on the board's grid.

#include <algorithm>
#include <utility>

#include "BuildSettings.h"
#include "data/GameUtils.h"
#include "engine/app/MessageBox.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/display/Sprite.h"
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "games/levels/tangram/JigsawPuzzleWindow.h"
#include "games/levels/tangram/TangramLevel.h"
#include "platform/SNSFunction.h"
#include "ui/Gold.h"
#include "ui/menu/GameList.h"

namespace quorrix {
namespace {

/// The folder of downloaded content that carries the level file.
constexpr char kLevelPackage[] = "jigsaw_puzzle_1";
constexpr int kFreeGold = 1000;
constexpr float kLongestTap = 30;
constexpr int kDotTag = 100;
constexpr int kDotZOrder = 10;
constexpr Color3B kDotNumberColor = rgb(0xff0000);
constexpr float kDotNumberScale = 0.5f;

Ptr<Node> makeDot(int number) {
    const Ptr<Sprite> dot = Sprite::create("dot.png");
    if (!dot) return nullptr;
    // `updateSelectedPoints` finds the dots again by this tag.
    dot->setTag(kDotTag);
    if (const Ptr<Label> label = Label::createWithBitmapFont(toText(number), "font_3.fnt")) {
        label->setHorizontalAlignment(HAlign::Left);
        label->setColor(kDotNumberColor);
        label->setScale(kDotNumberScale);
        label->setPosition(dot->getContentSize().vec() / 2.f);
        dot->addChild(label);
    }
    return dot;
}

void mailLevelFile() {
    const std::string body = concat("zip包名:", kLevelPackage);
    // The attachment is the file on disk, not the levels in memory, so changes have to be saved
    // before they are mailed.
    const std::string attachment = Files::instance().writablePath() + levelFileOf(GameType::JigsawPuzzle);
    SNSFunction_sendEmailAttatched(settings::kLevelMailRecipient, "七巧板关卡数据", body.c_str(), attachment.c_str());
}

}  // namespace

// The buttons

void JigsawPuzzleWindow::onButton(const std::string& name, Node* node) {
    if (name == "btn_editor" || name == "btn_close") {
        toggleEditor();
    } else if (name == "btn_delete") {
        setEditorMode(editorMode_ == EditorMode::Delete ? EditorMode::Edit : EditorMode::Delete);
    } else if (name == "btn_prev_level") {
        playLevel(getLevelIndex() - 1);
    } else if (name == "btn_next_level") {
        // At the largest `int` the sum stays put instead of overflowing.
        playLevel(saturatingAdd(getLevelIndex(), 1));
    } else if (name == "btn_save" || name == "btn_test") {
        // The order matters: the pieces go into the level data first, the file is written from
        // that data, and `playLevel` then loads the level from it again. "btn_test" takes the same
        // way without writing the file.
        storeLevel(toDictionary());
        if (name == "btn_save") saveLevelFile();
        playLevel(getLevelIndex());
    } else if (name == "btn_clear") {
        clearLevel();
    } else if (name == "btn_add_gold") {
        addGold(kFreeGold);
        updateUI();
    } else if (name == "btn_openlevels") {
        showOpenLevelsDialog();
    } else if (name == "btn_email") {
        mailLevelFile();
    } else {
        PuzzleScreen::onButton(name, node);
    }
}

void JigsawPuzzleWindow::setEditorMode(EditorMode mode) {
    // The mode has to be set before `updateUI`, which reads it to choose the background and the
    // tint.
    editorMode_ = mode;
    onPiecesEdited();
    updateUI();
}

void JigsawPuzzleWindow::toggleEditor() {
    if (!isEditing()) {
        showSolved();
        return setEditorMode(EditorMode::Edit);
    }
    // The editor lets pieces be drawn over each other, but they do not count as placed then.
    for (int index = getPieceCount() - 1; index >= 0; --index) {
        // A piece sent back no longer blocks the others, so the walk from the end keeps the
        // earlier of two overlapping pieces. If 0 and 1 overlap, 1 goes to the tray and 0 then
        // fits.
        if (!fitsOnBoard(*pieces_[index], pieces_[index])) returnToTray(index);
    }
    setEditorMode(EditorMode::Play);
}

void JigsawPuzzleWindow::showSolved() {
    for (const Ptr<JPPolygon>& piece : pieces_) layOnBoard(*piece, kSolution);
    dragShadow_->getNode()->setVisible(false);
}

void JigsawPuzzleWindow::playLevel(int index) {
    setLevelData(levelFile(), index);
    // The mode changes before the game runs, because `createBlocks` would otherwise lay the pieces
    // out solved.
    editorMode_ = EditorMode::Play;
    runGame();
}

// This empties the screen only. The stored level keeps its pieces until "btn_save" or "btn_test"
// replaces it.
void JigsawPuzzleWindow::clearLevel() {
    releaseAllPolygons();
    editorPoints_.clear();
    updateSelectedPoints();
    onPiecesEdited();
}

Ptr<Dictionary> JigsawPuzzleWindow::toDictionary() const { return writeTangramLevel(pieces_); }

void JigsawPuzzleWindow::saveLevelFile() {
    // An empty result means that the file was not written.
    if (!GameUtils::saveDictionaryToFile(levelFile(), levelFileOf(getGameType())).empty()) return;
    showMessageBox(
        {.title = GameUtils::localizedString("提示"), .text = GameUtils::localizedString("txt_levels_not_saved")});
}

// The grid

Vec2 JigsawPuzzleWindow::gridToNodePosition(Vec2 gridPoint) const {
    // The board is square, so its width serves both axes. At a width of 240 a cell is 24, and grid
    // point (3, 5) lies at (72, 120).
    return gridPoint * (board_->getContentSize().width / JPPolygon::kBoardCells);
}

Vec2 JigsawPuzzleWindow::gridToWorldPosition(Vec2 gridPoint) const {
    return board_->convertToWorldSpace(gridToNodePosition(gridPoint));
}

Vec2 JigsawPuzzleWindow::worldPositionToGrid(Vec2 point) const {
    const float cell = board_->getContentSize().width / JPPolygon::kBoardCells;
    const auto nearestLine = [cell](float along) {
        const int line = saturate<int>((along + cell / 2) / cell);
        // Ten cells have eleven lines, so 10 is still on the board.
        return line < 0 || line > JPPolygon::kBoardCells ? -1 : line;
    };
    const Vec2 onBoard = board_->convertToNodeSpace(point);
    return Vec2(nearestLine(onBoard.x), nearestLine(onBoard.y));
}

// Drawing and deleting

void JigsawPuzzleWindow::onEditorStroke(Stroke stroke, Vec2 point) {
    if (stroke == Stroke::Began) touchStart_ = point;
    if (stroke != Stroke::Ended) return;
    if (editorMode_ == EditorMode::Delete) {
        // Deleting aims at a piece and not at a grid point, so a tap is told from a drag by the
        // distance the finger has moved.
        if (glm::distance(point, touchStart_) < kLongestTap) deletePieceAt(point);
        return;
    }
    const Vec2 gridPoint = worldPositionToGrid(point);
    // A stroke counts as a tap when it starts and ends nearest the same grid point. Two places off
    // the board can also agree, both being -1, which is why the signs are checked as well.
    if (gridPoint == worldPositionToGrid(touchStart_) && gridPoint.x >= 0 && gridPoint.y >= 0) tapGridPoint(gridPoint);
}

// A new point is added, and a second tap on a point takes it out again. The first point is the
// exception: once there are enough corners, tapping it closes the shape.
void JigsawPuzzleWindow::tapGridPoint(Vec2 gridPoint) {
    const int index = indexOfEditorPoint(gridPoint);
    if (index < 0) {
        editorPoints_.push_back(gridPoint);
    } else if (index == 0 && editorPoints_.size() >= kFewestTangramCorners) {
        closePolygon();
    } else {
        editorPoints_.erase(editorPoints_.begin() + index);
    }
    updateSelectedPoints();
}

void JigsawPuzzleWindow::closePolygon() {
    // `std::exchange` hands the corners over and empties the list in one step, so the dots vanish
    // when the caller updates them.
    addPiece(JPPolygon::create(firstFreeTexture(), std::exchange(editorPoints_, {}), false));
    layOnBoard(*pieces_.back(), kSolution);
    onPiecesEdited();
}

int JigsawPuzzleWindow::firstFreeTexture() const {
    int texture = 1;
    // With textures 1, 2 and 4 in use the search stops at 3. When all are taken it ends at the
    // last number, which pieces then share.
    const auto hasIt = [&texture](const JPPolygon* piece) { return piece->getType() == texture; };
    while (texture < kTangramTextureCount && std::ranges::any_of(pieces_, hasIt)) ++texture;
    return texture;
}

void JigsawPuzzleWindow::deletePieceAt(Vec2 point) {
    const int index = pieceAt(point);
    if (index == kNoPiece) return;
    // `placed_` holds a bare pointer, so its entry goes before the piece may be destroyed. The
    // piece's destructor takes the node off the stage.
    placed_.erase(pieces_[index]);
    pieces_.erase(pieces_.begin() + index);
    onPiecesEdited();
}

int JigsawPuzzleWindow::indexOfEditorPoint(Vec2 point) const {
    // Exact comparison works because tapped points have whole coordinates.
    const auto found = std::ranges::find(editorPoints_, point);
    return found == editorPoints_.end() ? -1 : int(found - editorPoints_.begin());
}

int JigsawPuzzleWindow::replaceEditorPoints(Vec2 point, Vec2 replacement) {
    const int index = indexOfEditorPoint(point);
    if (index >= 0) editorPoints_[index] = replacement;
    return index;
}

void JigsawPuzzleWindow::updateSelectedPoints() {
    while (Node* dot = stage_->getChildByTag(kDotTag)) dot->removeFromParent();
    for (std::size_t index = 0; index < editorPoints_.size(); ++index) {
        // The numbers start at 0, and dot 0 is the one that closes the shape.
        const Ptr<Node> dot = makeDot(int(index));
        if (!dot) return;
        // The board and the stage are different nodes, so the position passes through world space.
        dot->setPosition(stage_->convertToNodeSpace(gridToWorldPosition(editorPoints_[index])));
        stage_->addChild(dot, kDotZOrder);
    }
}

}  // namespace quorrix
