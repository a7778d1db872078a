#pragma once

#include <string>

#include "games/arcade/tapmerge/SLTBLOCK.h"
#include "games/arcade/tapmerge/SLTMap.h"
#include "games/common/AnimationCounter.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "ui/SceneParts.h"
#include "ui/layer/XBaseWindow.h"

namespace quorrix {

/// The tap-to-place merge game: a tap puts the next single on a cell, and three or more equal cells that touch become
/// one of the next level. It is a plain page: nothing scores or is saved, and no card of the menu opens it.
class SLTWindow final : public XBaseWindow, public JXANIM::JXAnimNodeDelegate {
public:
    static SLTWindow* getInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void runGame();
    void updateUI();

    // The turn

    bool onTouchBegan(Touch* touch, Event* event) override;
    void update(float dt) override;
    /// Replaces the next single by a new draw.
    SLTBLOCK* createRandomBlock();
    void moveBlockToButton(SLTBLOCK& single);
    /// Whether every cell is taken, the store too.
    bool isGameOver() const;

    // The dialogs

    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;
    /// Only closes a dialog.
    void onKeyBackClicked(Event* event) override;
    void pauseGame();
    void resumeGame();
    void endGame();
    /// Steps through the four tracks, and then silence.
    void switchMusic(JXAnimNode* player);

    // For rules that score or drag; the present ones do neither.

    void addScore(int points);
    /// Also plays the lines' sound.
    int getScoreByLineCount(int lines);
    void showScoreTip(Vec2 position, int points);
    /// Holds the next single above a point of the window.
    void updateBlock(Vec2 point);
    int hitTestButton(Vec2 /*point*/) const { return -1; }

    SLTMap& getBoard() const { return *board_; }
    SLTBLOCK* getBlock() const { return next_; }
    /// Also true from the end of a game until the player has answered.
    bool isPaused() const { return paused_; }
    bool isWaitingForTap() const { return step_ == Step::Idle; }

private:
    enum class Step { Sliding = -2, Idle, Place, Merge, EndTurn };

    void useStore();
    void place();
    void merge();
    void endTurn();
    bool onPauseButton(JXAnimNode* dialogScene, const std::string& name);

    Ptr<SLTMap> board_ = make<SLTMap>();
    Ptr<SLTBLOCK> next_;
    /// Children of the screen, so they live as long as it does.
    JXAnimNode* scene_ = nullptr;
    Node* center_ = nullptr;

    Step step_ = Step::Idle;
    float turnDelay_ = 0;
    Cell touchedCell_;
    /// The touched cell and the equal ones that connect to it.
    CellMap group_;
    AnimationCounter sliding_{[this] { step_ = Step::Merge; }};

    int score_ = 0;
    bool paused_ = false;
    /// The last track is playing, so the next switch turns the music off.
    bool silenceIsNext_ = false;
};

}  // namespace quorrix
