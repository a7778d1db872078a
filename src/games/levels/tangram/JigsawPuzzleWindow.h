#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/common/Finger.h"
#include "games/common/level/PuzzleScreen.h"
#include "games/levels/tangram/JPPolygon.h"

namespace quorrix {

/// The tangram: polygons are dragged from a tray onto a square board, where they snap to the grid and may not overlap.
/// Any arrangement that holds them all solves the level. The screen also carries the editor that draws such levels.
class JigsawPuzzleWindow : public PuzzleScreen {
public:
    enum class EditorMode { Play, Edit, Delete };

    static JigsawPuzzleWindow* getInstance();
    JigsawPuzzleWindow();

    bool init() override;
    void runGame() override;
    void resumeGame() override;
    void updateUI() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // The pieces

    const std::vector<Ptr<JPPolygon>>& getPieces() const { return pieces_; }
    int getPieceCount() const override { return int(pieces_.size()); }
    bool isPlaced(int piece) const override { return placed_.contains(pieces_[piece]); }
    void createBlocks() override;
    void releaseAllPolygons();
    /// Lays one piece in its place in the tray, or all of them for null.
    void layoutBlocks(const JPPolygon* only);
    /// Hangs the held piece from a world point, or puts it at its solution, and shows where it would land.
    void updateBlock(Vec2 point, bool placeAtSolution);
    static bool isBlockInMap(const JPPolygon& piece);
    bool isCollideWithOtherBlocks(const JPPolygon& piece, const JPPolygon* except) const;

    // The board's grid

    Vec2 gridToNodePosition(Vec2 gridPoint) const;
    Vec2 gridToWorldPosition(Vec2 gridPoint) const;
    /// The nearest grid point; a coordinate beyond the board is -1.
    Vec2 worldPositionToGrid(Vec2 point) const;

    // The editor

    EditorMode getEditorMode() const { return editorMode_; }
    /// The corners that have been tapped for the next piece.
    const std::vector<Vec2>& getEditorPoints() const { return editorPoints_; }
    /// These two give the index of the first editor point that equals `point`, or -1.
    int indexOfEditorPoint(Vec2 point) const;
    int replaceEditorPoints(Vec2 point, Vec2 replacement);
    /// Shows a numbered dot on each editor point.
    void updateSelectedPoints();
    /// The present pieces as a level.
    Ptr<Dictionary> toDictionary() const;

private:
    /// A piece at this grid position lies where its corners say.
    static constexpr Vec2 kSolution{0, 0};

    int pickUp(Vec2 point) override;
    void dragTo(Vec2 point) override { updateBlock(point, false); }
    void dragToSolution() override { updateBlock({}, true); }
    bool canDrop() const override { return legalDrop_; }
    void drop() override;
    void returnToTray(int piece) override;
    bool isAtSolution(int piece) const override { return pieces_[piece]->getGridPosition() == kSolution; }
    std::optional<GuidePath> markSolution(int piece) override;
    void clearSolutionMarks() override { silhouette_->getNode()->setVisible(false); }
    bool hintStartsVideo() const override { return true; }

    Ptr<JPPolygon> addShadow(int zOrder);
    void addPiece(Ptr<JPPolygon> piece);
    void layOnBoard(JPPolygon& piece, Vec2 gridPosition);
    /// These two give the first such piece, or `kNoPiece`.
    int pieceAt(Vec2 point) const;
    int pieceBoxAt(Vec2 point) const;
    bool fitsOnBoard(const JPPolygon& shape, const JPPolygon* except) const;

    bool isEditing() const override { return editorMode_ != EditorMode::Play; }
    void onEditorStroke(Stroke stroke, Vec2 point) override;
    void onButton(const std::string& name, Node* node) override;
    void setEditorMode(EditorMode mode);
    void toggleEditor();
    void showSolved();
    void tapGridPoint(Vec2 gridPoint);
    void closePolygon();
    int firstFreeTexture() const;
    void deletePieceAt(Vec2 point);
    void clearLevel();
    void saveLevelFile();
    void playLevel(int index);

    std::vector<Ptr<JPPolygon>> pieces_;
    std::set<const JPPolygon*> placed_;
    /// Where the held piece would land, and where the guide wants its piece.
    Ptr<JPPolygon> dragShadow_;
    Ptr<JPPolygon> silhouette_;
    bool legalDrop_ = false;
    /// The finger that came first keeps further ones off, also between its touches, until a restart or a resume.
    Finger playingFinger_;

    /// "background" and "btns", nodes of the scene.
    Node* board_ = nullptr;
    Node* tray_ = nullptr;

    EditorMode editorMode_ = EditorMode::Play;
    std::vector<Vec2> editorPoints_;
    Vec2 touchStart_{};
};

}  // namespace quorrix
