#pragma once

#include <string>

#include "games/common/Finger.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "ui/screen/BaseWindow.h"

namespace quorrix {

struct GameInfo {
    GameType type;
    /// Names the game in analytics and score tables.
    const char* name;
    /// Names a round in analytics; null for a game that reports none.
    const char* levelName;
    const char* scene;
    /// Asks for the score table on entering.
    bool endless = true;
    /// Sends the best score to the score queue when a game is lost.
    bool sendsScore = false;
    /// Plays a button sound of its own for the answer to a lost game.
    bool clicksAfterGameOver = false;
    /// Falls silent when the pause dialog opens; the other games do at its first button.
    bool stopsMusicOnPause = false;
};

/// What every game's screen does alike: its scene and header, the pace of its turn, pausing, and the end of a game.
///
/// A game keeps the step that its turn has reached, and runs it in `runStep`. No step runs while the game is paused or
/// over, so an animation's end may always set the next one.
class GameScreen : public BaseWindow, public JXANIM::JXAnimNodeDelegate {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    /// Clicks, and acts on the header's buttons.
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;

    /// Shows "score", "best_score" and the gold.
    void updateUI() override;
    /// Saves the game and opens the pause dialog.
    void pauseGame() override;
    void resumeGame() override;
    /// Stops a lost game, forgets its saved text and offers the revive.
    virtual void endGame();
    /// Also true from the end of a game until the player has answered.
    bool isPaused() const { return paused_; }

    virtual void saveGame() {}
    /// Whether a saved game was restored. A text that is not sound as a whole changes nothing.
    virtual bool loadGame();

    /// Also stores the best score and shows both.
    virtual void addScore(int points);
    /// The points for lines that are cleared at once. Plays their sound.
    virtual int getScoreByLineCount(int lines);
    void showScoreTip(Vec2 position, int points, float delay = 0);
    void showCombo(const std::string& animation, const std::string& skin);

    JXAnimNode* getScene() const { return scene_; }

protected:
    explicit GameScreen(const GameInfo& info) : BaseWindow(info.type, info.name), info_(info) {}

    /// Runs once a frame, after `turnDelay_` has run out.
    virtual void runStep() = 0;
    /// Adopts a saved text if all of it is sound, and says whether it was.
    virtual bool restore(const std::string& /*text*/) { return false; }
    /// The game goes on after it was lost.
    virtual void revive() {}
    /// These know "restart", "exit" and "back"; and "relife", "restart", "exit" and "yes".
    virtual void onPauseAnswer(const std::string& name);
    virtual void onGameOverAnswer(const std::string& name);

    /// The first and the last thing that a `runGame` does.
    void resetRound();
    void announceRound();
    void reportRoundStarted() const;
    void reportRoundFinished() const;
    /// Halts a lost game and forgets its saved text.
    void stopLostGame();
    /// Acts on "pause" and "btn_gold"; false for any other name.
    bool onHeaderButton(const std::string& name);
    bool canPause() const { return isRunning() && !paused_; }
    /// Whether the screen takes this touch as its one finger.
    bool takeFinger(Touch* touch, Event* event);
    /// Hangs a board's root node in the scene.
    void showBoard(Node* root);
    /// Shows `tipScore_` over the middle of the board, unless it is 0, and starts it anew.
    void showTipScore();

    void storeSavedText(const std::string& text);
    const GameInfo& info() const { return info_; }

    /// Children of the screen, so they live as long as it does.
    JXAnimNode* scene_ = nullptr;
    Node* center_ = nullptr;

    Finger finger_;
    float turnDelay_ = 0;
    /// The points of this turn that no tip has shown yet.
    int tipScore_ = 0;
    bool paused_ = false;

private:
    GameInfo info_;
};

}  // namespace quorrix
