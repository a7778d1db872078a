#pragma once

#include <string>
#include <vector>

#include "games/arcade/crash/CBMXBlock.h"
#include "games/arcade/crash/CrashBoard.h"
#include "games/common/AnimationCounter.h"
#include "games/common/GameScreen.h"

namespace quorrix {

/// What the two crash games do alike: a tap picks a group of one colour, and the cells above it fall.
class CrashScreen : public GameScreen {
public:
    static constexpr int kNoSlot = -1;

    bool init() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;

    virtual CrashBoard& getBoard() const = 0;
    /// Whether a tap would be taken now.
    virtual bool isIdle() const = 0;
    /// Whether there is a group to pop.
    bool checkAllGrids() const { return getBoard().hasGroup(); }
    bool isFever() const { return fever_; }

    // The decorative piece

    /// Replaces the piece by a new one.
    void createRandomBlock();
    void moveBlockToButton(Piece& piece);
    /// 0 when the point lies on the piece's button, else `kNoSlot`.
    int hitTestButton(Vec2 point) const;
    /// Holds the piece over the board, a little above a point in world space.
    void updateBlock(Vec2 point);
    CBMXBlock* getBlock() const { return piece_; }

protected:
    using GameScreen::GameScreen;

    virtual void onTap() = 0;
    Cell tappedCell() const;
    /// The cells that the tap pops, as they were found from it; none for a lone cell. A fever adds all that touch them.
    std::vector<Cell> tappedGroup() const;

    /// Shows cells falling to where the board already has them, and refreshes it when they have landed.
    void showFalls(const CrashBoard::Moves& moves);
    /// Lands whatever is falling at once, and refreshes the board.
    void finishFalls();

    void startFever();
    void endFever();
    /// Sets the width of the combo bar.
    void showComboBar(float width);

    static constexpr float kMoveSeconds = 0.1f;

    Ptr<CBMXBlock> piece_;
    /// Where the last touch went down, in world space.
    Vec2 touchStart_{};
    bool fever_ = false;

private:
    Node* blockCenter_ = nullptr;
    bool isTap_ = false;
    AnimationCounter falls_{[this] { finishFalls(); }};
};

}  // namespace quorrix
