#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/GameType.h"
#include "ui/SceneParts.h"
#include "ui/layer/XBaseWindow.h"

namespace quorrix {

/// The base of every mini-game screen: the guide, the pause and game-over dialogs, the back key, adverts and analytics.
class BaseWindow : public XBaseWindow {
public:
    /// Hears the one answer that closes the pause dialog: "back" (the back key too), "restart", "exit" or
    /// "btn_select_level". The sound and music switches never reach it, so the game stays paused until it is called.
    using PauseCallback = std::function<void(int tag, const std::string& name)>;
    /// Hears "relife", "restart" or "exit" (the back key too), once. Before that it may hear "yes": the player wants
    /// to buy gold, and the revive dialog is still open.
    using GameOverCallback = std::function<void(const std::string& name)>;

    /// Starts or restarts a game.
    virtual void runGame() {}
    virtual void resumeGame() {}
    virtual void pauseGame() {}
    virtual void onBuyIapCompl(Ref* /*notice*/) { updateUI(); }
    /// Shows the gold and the scores.
    virtual void updateUI() {}

    GameType getGameType() const { return gameType_; }
    const std::string& getGameName() const { return gameName_; }
    int getScore() const { return score_; }

    /// Shows the game's guide unless the player has seen it. Entering the screen does this after a moment.
    void showGuideDialog();
    void showPauseDialog(PauseCallback callback);
    /// For a screen that runs the pause scene itself: shows the state of the music on it.
    static void updatePauseUI(JXAnimNode* pauseScene);

    /// Ends a lost game: offers a revive when a video is ready, else shows the game-over dialog.
    void showRelifeDialog(Node* parent, int score, const std::string& gameName, GameOverCallback callback);
    /// The game-over dialog. Opening it awards the experience and the gold that the score earns.
    void showFailedDialogFromRelife(Node* parent, int percent, GameOverCallback callback);
    /// The game-over dialog of a game without revives. It restarts or closes the screen itself, then calls back.
    void showFailedDialog(GameOverCallback callback);
    /// Fills a game-over scene and pays the gold that it shows.
    void updateFailDialogUI(JXAnimNode* scene, int percent);

    void showInterstitialAd(int level);
    /// Shows the banner, unless the advert rules keep it from the early levels.
    void hideBannerOrNot(int level);
    /// Asks the server for the table that tells which share of players a score beats.
    void querySepcData();

    /// Has taps on the scene's coin counter reported to this screen, which must be a scene delegate.
    void updateCommonUI(JXAnimNode* scene);
    static void showTextTip(Node* parent, Vec2 position, const std::string& text);

    void umengEventBegin();
    void umengEventEnd();

    void onEnter() override;
    void onExit() override;
    void onKeyBackClicked(Event* event) override;

protected:
    explicit BaseWindow(GameType type = GameType::None, std::string name = {});

    /// The game keeps it current; the game-over dialogs read it.
    int score_ = 0;

private:
    struct GameOverHandlers {
        std::function<void()> onShare;
        GameOverCallback onAnswer;
    };

    void openGameOverDialog(Node* parent, int percent, GameOverHandlers handlers);
    void showSpotAdSoon(const char* placement);
    void sendEvent(const char* event, int number) const;

    GameType gameType_;
    std::string gameName_;
    std::int64_t beginTime_ = 0;
};

}  // namespace quorrix
