#pragma once

#include <cstdint>
#include <string>

#include "data/GVSound.h"
#include "games/arcade/crash/CBMMap.h"
#include "games/arcade/crash/CrashScreen.h"

namespace quorrix {

/// The crash game against the clock. Groups vanish at once and the board refills; quick taps build a combo, and a full
/// combo starts a fever. Each goal that the score passes buys more time.
class CBMWindow final : public CrashScreen {
public:
    static CBMWindow* getInstance();
    CBMWindow();

    void update(float dt) override;
    void runGame() override;
    void pauseGame() override;
    void endGame() override;
    void updateUI() override;
    void updateProgressAndSeconds();
    /// Also extends the clock when the score reaches its goal.
    void addScore(int points) override;

    /// A game this short is not kept, so the screen itself neither saves nor loads.
    void saveGame() override;

    CBMMap& getBoard() const override { return *board_; }
    bool isIdle() const override { return !tapped_ && !paused_; }
    /// Whether the decorative piece fits nowhere on the board.
    bool isGameOver() const { return !piece_ || !board_->hasRoomFor(*piece_); }

private:
    static constexpr float kPlaySeconds = 30;
    static constexpr int kFirstGoal = 5000;
    static constexpr int kNoTenths = -1;

    void onTap() override { tapped_ = true; }
    void runStep() override;
    bool restore(const std::string& text) override;

    void runFeverClock(float dt);
    void runGameClock(float dt);
    void extendClock();

    void miss();
    void scoreInFever(int cells);
    void scoreWithCombo(int cells);
    void refill();

    Ptr<CBMMap> board_ = make<CBMMap>();
    /// A tap is waiting for its turn.
    bool tapped_ = false;
    int goal_ = kFirstGoal;

    /// Rises by one with each quick tap, and sinks by one a second.
    float combo_ = 0;
    std::int64_t lastScoringTap_ = 0;
    float feverLeft_ = 0;

    float clock_ = kPlaySeconds;
    int clockTenths_ = kNoTenths;
    GVSound::SoundId countdownSound_ = GVSound::kNotPlayed;
};

}  // namespace quorrix
