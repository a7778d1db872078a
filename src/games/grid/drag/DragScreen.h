#pragma once

#include <array>
#include <span>

#include "games/common/AnimationCounter.h"
#include "games/common/GameScreen.h"
#include "games/common/board/Board.h"
#include "games/common/board/Piece.h"

namespace quorrix {

struct LineEffect {
    LineDirection direction;
    const char* animation;
};

/// The numbers in which the two drag games differ.
struct DragRules {
    const PieceTypes& pieces;
    /// The directions in which lines clear.
    std::span<const LineEffect> lines;
    /// From the finger to the piece's cell (0, 0), so that the hand does not hide the piece.
    Vec2 dragOffset;
    const char* placeEffect;
    bool touchableWhileClearing;
    int firstRevivedRow;
    int lastRevivedRow;
};

/// Three pieces wait to be dragged onto the board. Full lines clear; the game is lost when no waiting piece fits.
class DragScreen : public GameScreen {
public:
    static constexpr int kSlots = 3;
    static constexpr int kNoSlot = -1;

    bool init() override;
    void runGame() override;
    void resumeGame() override;
    void endGame() override;
    void saveGame() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    /// Draws a piece of a type that is not waiting yet.
    void createRandomBlock(int slot);
    /// Fills the empty slots.
    void createRandomBlocks();
    void moveBlockToButton(Piece& piece, int slot);
    /// Takes the held piece to where the finger is.
    void updateBlock(Vec2 point);
    /// The slot under a point if a piece waits there, else `kNoSlot`.
    int hitTestButton(Vec2 point) const;
    bool isGameOver() const;
    void showRocket(Cell cell, const std::string& animation);
    /// The revive: empties the middle rows.
    void crashThreeLines();

    Board& getBoard() const { return *board_; }
    /// Null for an empty slot.
    Piece* getBlock(int slot) const { return slots_[slot]; }
    /// Whether the last move has been played out.
    bool isSettled() const;

protected:
    DragScreen(const GameInfo& info, const DragRules& rules, Ptr<Board> board);

    virtual Ptr<Piece> makeBlock(int type) = 0;
    virtual void onTurnEnded() {}

private:
    enum class Step { Idle, Place, Clear, Refill, EndTest };

    bool restore(const std::string& text) override;
    void runStep() override;
    void revive() override { crashThreeLines(); }
    void place();
    void clearLines();
    void vanish(Cell cell, AnimationCounter& counter);
    void onCellsVanished();
    void fillSlot(int slot, int type);
    void returnHeldBlock();
    Node* buttonOf(int slot) const;

    const DragRules& rules_;
    Ptr<Board> board_;
    std::array<Ptr<Piece>, kSlots> slots_;
    int heldSlot_ = kNoSlot;
    Step step_ = Step::Idle;
    /// The refill and end test wait here for the turn to be idle, so that they and a drop never displace each other.
    bool refillDue_ = false;
    AnimationCounter clearing_{[this] { onCellsVanished(); }};
    AnimationCounter reviving_{[this] { onCellsVanished(); }};
};

}  // namespace quorrix
