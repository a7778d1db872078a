#pragma once

#include <string>
#include <vector>

#include "games/arcade/crash/CBMXMap.h"
#include "games/arcade/crash/CrashScreen.h"

namespace quorrix {

/// Star Pop. A tap pops a group, cell by cell; the rest falls and closes up to the left. When no group is left, a bonus
/// is paid and the level's score must have reached its target. `score_` is the total of all levels.
class CBMXWindow final : public CrashScreen {
public:
    static CBMXWindow* getInstance();
    CBMXWindow();

    bool init() override;
    void runGame() override;
    /// Refused while a turn is running.
    void pauseGame() override;
    void endGame() override;
    void saveGame() override;
    /// Also knows "btn_next_level", which skips the level.
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;

    CBMXMap& getBoard() const override { return *board_; }
    bool isIdle() const override { return step_ == Step::Idle && !paused_; }
    bool canCrashElement() const { return checkAllGrids(); }
    /// In step mode the board always refills, and the target must be reached within ten taps.
    void setStepMode(bool on) { stepMode_ = on; }
    /// Adds to the level's score too.
    void addScore(int points) override;
    /// Whether the total is below the target. If it is not, the level goes up and the target moves out of reach.
    bool isGameOver();

    // CBMXWindowDisplay.cpp

    void updateUI() override;
    void updateProgressAndSeconds();
    /// Announces the level. When the dialog closes, the board fills.
    void showStartUI();
    /// Sends points flying from a point of the board to the score. They count when they land.
    void showMoveToScoreTip(Vec2 point, int points, float delay);
    void showComboTip(Vec2 point, float delay);
    void showTextTip(Vec2 point, const std::string& text, float delay);

private:
    enum class Step { Idle, Busy, Crash, Fall, CloseColumns, LevelEnd, NextLevel };

    /// The size of the group that raises the combo from each of its levels. One more fills the bar.
    static constexpr int kComboThresholds[] = {3, 4, 5};
    static constexpr int kFullCombo = std::size(kComboThresholds);
    static constexpr int kFeverTaps = 3;

    bool restore(const std::string& text) override;
    void onTap() override;
    void onPauseAnswer(const std::string& name) override;
    void revive() override;
    void startLevel(int level);
    void abandonTurn();

    // CBMXWindowTurn.cpp
    void runStep() override;
    void crash();
    void countCombo(int cells);
    void spendFeverTap(int points);
    void fall();
    void closeColumns();
    void judgeStep();
    void endLevel();
    void judgeLevel();
    void calmDown();
    void goToNextLevelIn(float seconds);
    void nextLevel();

    // CBMXWindowDisplay.cpp
    /// Empties a cell now, and returns the action with which its player shows that after `delay`.
    Ptr<Action> pop(Cell cell, float delay, float seconds);
    void burst(JXAnimNode& player, int color);
    void fillBoard();
    void creditPoints(int points);
    void creditFlyingPoints();
    void showSuccess();

    Ptr<CBMXMap> board_ = make<CBMXMap>();
    Step step_ = Step::Idle;
    bool refill_ = false;

    int level_ = 1;
    int target_ = 0;
    int levelScore_ = 0;
    int bonus_ = 0;
    int comboLevel_ = 0;
    int feverTapsLeft_ = kFeverTaps;
    bool successShown_ = false;
    /// The tips whose points, which are their tags, are still owed.
    std::vector<Ptr<Node>> flyingTips_;

    bool stepMode_ = false;
    int stepsLeft_ = 0;
    int levelScoreAfterTap_ = 0;
    float tapDisplayTime_ = 0;

    AnimationCounter popping_{[this] { step_ = Step::Fall; }};
    AnimationCounter closing_{[this] {
        step_ = Step::CloseColumns;
        board_->getNode(false);
    }};
    AnimationCounter sweeping_{[this] { judgeLevel(); }};
};

}  // namespace quorrix
