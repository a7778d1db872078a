#pragma once

#include <optional>
#include <string>

#include "engine/base/Values.h"
#include "games/common/level/LevelScreen.h"

namespace quorrix {

/// A level game whose levels come from a level file, and are solved by dragging every piece from a tray onto a board.
/// It runs the finger, the turn, the guide on the first level and the paid hint; the game says what its pieces are
/// and where they fit. Pieces are known by their index, and points are world points unless said otherwise.
class PuzzleScreen : public LevelScreen {
public:
    static constexpr int kHintPrice = 25;
    static constexpr int kNoPiece = -1;

    /// Also hides "anim_editor" and "editor_root".
    bool init() override;
    /// Chooses the level that the next `runGame` starts. The index may be `kNewLevel`.
    void setLevelData(Dictionary* levelFile, int index);
    int getLevelCount() const override;

    void runGame() override;
    void pauseGame() override;
    void resumeGame() override;
    void endGame() override;
    /// Also shows "anim_editor" while the editor is on.
    void updateUI() override;

    /// Replaces the pieces with those of the open level, lying in the tray.
    virtual void createBlocks() = 0;
    virtual int getPieceCount() const = 0;
    virtual bool isPlaced(int piece) const = 0;
    /// Whether there are pieces, and all of them lie on the board.
    bool isGameOver() const;

    /// Shows the guide's present step, or puts the guide away. It ends when its piece or that piece's solution is gone.
    void updateGuideMode();
    bool isGuideOn() const { return guideOn_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    enum class Step { Idle, Touching, JudgeDrop, TestCompletion };
    enum class Stroke { Began, Moved, Ended };

    /// The way of the guide's hand, in the space of "scene_parent".
    struct GuidePath {
        Vec2 start;
        Vec2 end;
    };

    explicit PuzzleScreen(const GameInfo& info) : LevelScreen(info) {}

    // The pieces. The one that is held is `selected_`.

    /// Takes up the piece under the finger, off the board if it lies there; `kNoPiece` when there is none.
    virtual int pickUp(Vec2 point) = 0;
    /// Moves the held piece under the finger.
    virtual void dragTo(Vec2 point) = 0;
    /// Whether the held piece may stay where it is.
    virtual bool canDrop() const = 0;
    /// Lays the held piece on the board where it is.
    virtual void drop() = 0;
    /// From the board or from the hand.
    virtual void returnToTray(int piece) = 0;
    /// Whether the piece, held or placed, is where the level file has it.
    virtual bool isAtSolution(int piece) const = 0;
    /// Moves the held piece to where the level file has it.
    virtual void dragToSolution() = 0;

    // The guide and the hint

    /// Marks the piece's solution on the board. Nothing when it has none.
    virtual std::optional<GuidePath> markSolution(int piece) = 0;
    virtual void clearSolutionMarks() = 0;
    /// Whether the gold dialog that a hint without gold opens starts its video at once.
    virtual bool hintStartsVideo() const { return false; }

    // The editor

    virtual bool isEditing() const = 0;
    /// Hears the finger instead of the pieces while the editor is on. A cancelled touch has no end.
    virtual void onEditorStroke(Stroke stroke, Vec2 point) = 0;
    /// Puts a level in the open one's place in memory, or after the last one, and logs the whole file.
    void storeLevel(Ptr<Dictionary> level);
    /// Forgets the held piece and the turn, and checks the guide. For whoever adds or removes pieces in mid-level.
    void onPiecesEdited();

    /// Knows "btn_tip" and "btn_skip".
    void onButton(const std::string& name, Node* node) override;

    Dictionary* levelFile() const { return levelFile_; }
    /// The open level's object; null beyond the last one.
    const Dictionary* levelObject() const;
    /// "scene_parent", a node of the scene.
    Node* stage_ = nullptr;
    int selected_ = kNoPiece;

private:
    void runStep() override;
    PickerPage* makeLevelPicker(const std::string& title, int first, int count) override;
    void onLevelPicked(int choice) override;

    void judgeDrop();
    void abandonTouch();
    void giveHint();
    void showGuideHand(const GuidePath& path);
    void showGuideControls();

    Ptr<Dictionary> levelFile_;
    Step step_ = Step::Idle;
    bool guideOn_ = false;
    int guidePiece_ = 0;
    Ptr<JXAnimNode> guideHand_;
};

}  // namespace quorrix
