#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameType.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "ui/SceneParts.h"
#include "ui/layer/XBaseWindow.h"

namespace quorrix {

class XCustomDialog;

/// The main menu: gold, daily gift and player level above a scrolling column of game cards.
class MainWindow : public XBaseWindow, public JXANIM::JXAnimNodeDelegate {
public:
    static constexpr int kNoStars = -1;
    static constexpr int kTrackCount = 4;

    /// The one menu, built on first use. That needs the scene bundle.
    static MainWindow* getInstance();
    /// Refreshes the menu if it has been built.
    static void updateUIIfBuilt();
    /// Up to 3. A level game's stars follow its progress, and the score is not used.
    static int getStarNumber(GameType type, int score);
    /// Lights as many of a scene's three stars as the player has earned in the game.
    static void showStars(const JXAnimNode* starRow, GameType type);

    bool init() override;
    /// Shows the gold, the gift box and the player level.
    void updateUI();
    /// Shows each card's score and stars; the first build also places the cards.
    void updateContentNode(bool firstBuild);
    void itemsFlyIn() {}
    void itemsFlyOut() {}

    /// Shows the switches, the track, the version and the player's id on the settings or pause scene.
    static void updateSettingUI(JXAnimNode* scene);
    /// Acts on a sound, music or track button of such a scene; false for any other name.
    static bool changeSetting(JXAnimNode* scene, const std::string& name);
    /// Plays the animation, unless the switch is already on it.
    static void playSwitcherAnim(JXAnimNode* switcher, const std::string& animation);
    /// Moves on to the next background track.
    static void switchMusic();

    /// Lets the player pick today's gift, unless it has been collected; `done` hears true after the payout.
    void showRewardDialog(std::function<void(bool)> done);

    void onEnter() override;
    void onBeforeBringToForground() override;
    void onKeyBackClicked(Event* event) override;
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;

private:
    /// Says whether it took the tap; a dialog closes on any tap that was not taken.
    using ButtonHandler = std::function<bool(const std::string& name)>;

    void makeRoomForBanner();
    JXAnimNode* cardAt(Node& holder, int index);
    void openCard(const Node& card);

    void openDialog(XCustomDialog* dialog, std::vector<std::string_view> closingNames, ButtonHandler onButton = {});
    void showSettingsDialog();
    void showContactDialog();
    void showDailySignDialog();
    void shareForGold(JXAnimNode* signScene);
    void rateForGold(JXAnimNode* signScene);
    void showUserLevelDialog();
    void showRecordsDialog();

    Ptr<JXAnimNode> scene_;
    Weak<XCustomDialog> giftDialog_;
};

}  // namespace quorrix
