#pragma once

#include <string>

#include "games/common/GameScreen.h"

namespace quorrix {

class PickerPage;

/// A game that is played level by level: its progress and rewards, the dialog after a level, the change of level from
/// the pause dialog, and the invitation of a friend. It keeps no saved text.
class LevelScreen : public GameScreen {
public:
    static constexpr int kLevelGold = 10;

    /// Also has the buttons in "anim_editor" report to the screen.
    bool init() override;
    void onExit() override;
    /// Sounds every button; knows "pause", "btn_gold" and "btn_invite_friend", and hands the others to `onButton`.
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) final;
    /// Also shows the level's number in "lab_level".
    void updateUI() override;
    bool loadGame() override { return true; }

    int getLevelIndex() const { return levelIndex_; }
    virtual int getLevelCount() const = 0;

    /// The back key on this dialog counts as "exit".
    void showNextLevelDialog();

protected:
    explicit LevelScreen(const GameInfo& info) : GameScreen(info) {}

    virtual void onButton(const std::string& name, Node* node) = 0;
    /// A new picker of `count` levels from the index `first` on, not yet shown.
    virtual PickerPage* makeLevelPicker(const std::string& title, int first, int count) = 0;
    /// The picker that the pause dialog opened has closed with this choice. By default a level's index starts it.
    virtual void onLevelPicked(int choice);
    /// The gold for completing a level for the first time, whose experience may have raised the player's level.
    virtual int firstCompletionGold(bool /*playerLevelRose*/) const { return kLevelGold; }
    /// Whether the next-level dialog offers gold for a video.
    virtual bool offersVideoGold() const { return true; }
    /// Also knows "btn_select_level".
    void onPauseAnswer(const std::string& name) override;

    /// The level that the next `runGame` starts. It decides whether the banner shows.
    void setLevelIndex(int index);
    void startLevel(int index);
    /// Stores the progress and pays, unless the player has completed this level or a later one before.
    void payFirstCompletion();
    /// The level's number as it follows the word for "level".
    std::string levelNumberText() const;
    /// For the editors: asks for a number, and counts that many levels as completed.
    void showOpenLevelsDialog();

private:
    void showLevelPicker();
    void leave();
    void inviteFriend();
    void openLevelsUpTo(const std::string& number);

    int levelIndex_ = -1;
};

}  // namespace quorrix
