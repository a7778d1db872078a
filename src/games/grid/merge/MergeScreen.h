#pragma once

#include <optional>

#include "games/common/AnimationCounter.h"
#include "games/common/GameScreen.h"
#include "games/common/WeightedTable.h"
#include "games/grid/GrowthClock.h"
#include "games/grid/merge/NumberBoard.h"
#include "games/grid/merge/NumberPiece.h"

namespace quorrix {

/// The numbers in which the two merge games differ.
struct MergeRules {
    /// Merging these makes no higher number: it clears the cell's surroundings and pays one gold.
    int topNumber;
    WeightedTable kinds;
    int highestKind;
    /// How many times a new piece is turned: a draw, and then some more.
    WeightedTable turns;
    int extraTurns;
    int degreesPerTurn;
    /// From the finger up to the middle of the dragged piece.
    float dragLift;
    bool soundsDragStart;
    const char* placeEffect;
    const char* mergeEffect;
    float burstScale;
    /// A key of the localised texts.
    const char* noRoomTip;
};

/// One numbered piece waits to be turned by a tap and dragged onto the board. Three or more equal numbers that touch
/// merge into the next number, which may merge again. The game is lost when the piece fits nowhere.
class MergeScreen : public GameScreen {
public:
    bool init() override;
    void update(float dt) override;
    void runGame() override;
    void pauseGame() override;
    void resumeGame() override;
    void endGame() override;
    void saveGame() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    Ptr<NumberPiece> createRandomBlock();
    void moveBlockToButton(Piece& piece);
    /// Takes the held piece to where the finger is.
    void updateBlock(Vec2 point);
    /// Whether the point lies on the button of a waiting piece.
    bool hitTestButton(Vec2 point) const;
    bool canPutInMap(const Piece& piece) const { return board_->hasRoomFor(piece); }
    /// Whether the board is full.
    bool isGameOver() const { return board_->emptyCells().empty(); }

    NumberBoard& getBoard() const { return *board_; }
    /// Null from a placement until its merges are over.
    NumberPiece* getBlock() const { return piece_; }
    /// Whether the last move has been played out.
    bool isSettled() const { return step_ == Step::Idle && !turning_.isRunning(); }

protected:
    MergeScreen(const GameInfo& info, const MergeRules& rules, Ptr<NumberBoard> board);

    virtual Ptr<NumberPiece> makeBlock(int kind) = 0;

private:
    enum class Step { Idle, Place, Merge, Sliding, Upgrade, EndTest };

    bool restore(const std::string& text) override;
    void runStep() override;
    void revive() override;

    // MergeScreenPiece.cpp
    void startTurning();
    void finishTurning();
    int degreesPerTap() const;
    void returnHeldBlock();

    // MergeScreenTurn.cpp
    void place();
    void merge();
    void upgrade();
    void burst(Cell cell);
    void emptySurroundings(Cell cell);
    void testEnd();
    void hurryTurn();

    const MergeRules& rules_;
    Ptr<NumberBoard> board_;
    Ptr<NumberPiece> piece_;
    Node* blockCenter_ = nullptr;
    bool held_ = false;
    bool isTap_ = false;

    Step step_ = Step::Idle;
    /// The cells whose groups the next merge examines.
    CellMap pending_;
    int multiplier_ = 1;
    /// While a top number bursts, the cells that it took stay on screen.
    int bursts_ = 0;
    /// The seconds left to turn and place a piece that does not fit as it is.
    std::optional<float> graceLeft_;
    bool growthMode_ = false;
    GrowthClock growthClock_;

    AnimationCounter sliding_{[this] { step_ = Step::Upgrade; }};
    AnimationCounter turning_{[this] { finishTurning(); }};
};

}  // namespace quorrix
