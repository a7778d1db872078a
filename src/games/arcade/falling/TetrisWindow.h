#pragma once

#include <deque>
#include <string>
#include <vector>

#include "games/arcade/falling/SavedWell.h"
#include "games/arcade/falling/TBlock.h"
#include "games/arcade/falling/TMap.h"
#include "games/common/GameScreen.h"

namespace quorrix {

/// Falling Blocks: pieces fall into a well, faster with every minute, and full rows clear. The player drags a piece
/// sideways, taps to turn it and swipes down to drop it, or uses four buttons.
class TetrisWindow final : public GameScreen {
public:
    static TetrisWindow* getInstance();
    TetrisWindow();

    bool init() override;
    void onEnter() override;
    void runGame() override;
    void pauseGame() override;
    void updateUI() override;
    /// Also follows the score with the level.
    void addScore(int points) override;
    /// Saves nothing between a landing and the next piece.
    void saveGame() override;

    // The turn

    void update(float dt) override;
    void updateTime() {}
    /// Takes the next piece from the queue to the top of the well, and draws the one after it.
    Ptr<TBlock> createRandomBlock();
    void updateGhostBlock();

    // The controls. Without a falling piece the moves do nothing.

    void rotateBlock();
    void moveLeft();
    void moveRight();
    /// The hard drop: a point for every row.
    void moveDown();

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;
    /// Commands that no button sends at present: "play_again", "btn_reset" and "btn_next".
    void onTouchDown(Event* event, Node* node, const std::string& name);
    using GameScreen::onTouchDown;
    void touchEvent(const std::string& /*name*/) {}

    TMap& getWell() const { return *well_; }
    /// Null between a landing and the next piece.
    TBlock* getBlock() const { return block_; }
    TBlock* getGhostBlock() const { return ghost_; }

private:
    enum class Step { Idle = -1, Spawn = 1, Fall, Flash, Drop };

    static constexpr Cell kStartPlace{3, 0};

    bool restore(const std::string& text) override;
    void runStep() override;
    void revive() override;

    void raiseGarbage(float dt);
    void updateSpeed();
    void fillQueue(size_t length);
    void showQueue();
    void spawn();
    void fall();
    void land();
    void scoreRows(int rows);
    void startFlashing();
    void flash();
    void dropRows();
    void restoreBlock(int type, Cell place);

    void steer(bool (TBlock::*move)(), const char* sound);
    void showImpact();
    bool isLevelWithWell(Vec2 point) const;

    /// Before the pieces, which it must outlive.
    Ptr<TMap> well_ = make<TMap>();
    Ptr<TBlock> block_;
    Ptr<TBlock> ghost_;
    std::deque<Ptr<TBlock>> queue_;

    Step step_ = Step::Idle;
    /// The cells of the rows that are about to go, in reading order.
    std::vector<Cell> flashingCells_;
    int flashes_ = 0;

    falling::Progress progress_;
    /// The speed that `fallInterval_` was worked out for.
    int lastSpeed_ = 0;
    float fallInterval_ = 1;
    /// Garbage rows rise from the floor. No game has them at present.
    bool garbageMode_ = false;

    /// The piece that was falling when the finger went down.
    Weak<TBlock> touchedBlock_;
    /// Where the finger went down, or last moved the piece.
    Vec2 touchStart_{};
    bool isTap_ = false;
};

}  // namespace quorrix
