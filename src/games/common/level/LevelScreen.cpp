/*
 * Runs the cycle that level games share: start a level, pay for its first completion, show the
 * dialog, then restart, move on or leave. `levelIndex_` counts from 0 and drives the label, the
 * banner, the picker's chapter and the payment. Stored progress is the index of the last level
 * counted as completed, so -1 stands for none.
 */
#include "games/common/level/LevelScreen.h"

#include <algorithm>
#include <cstdint>

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/app/MessageBox.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/display/EditBox.h"
#include "engine/files/Files.h"
#include "games/common/level/NextLevelDialog.h"
#include "platform/SNSFunction.h"
#include "ui/ButtonSounds.h"
#include "ui/Gold.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/pickers/Chapters.h"
#include "ui/pickers/FillSelectRankWindow.h"

namespace quorrix {
namespace {

constexpr int kLevelExp = 100;
constexpr std::int64_t kMillisecondsBetweenInvitations = 3000;

/// One clock for all the level games.
bool mayInviteNow() {
    static std::int64_t lastInvitation = 0;
    const std::int64_t now = GameUtils::millisecondNow();
    // A refused tap does not restart the wait: after an invitation at 5000, a tap at 7000 fails
    // and one at 8000 passes.
    if (now - lastInvitation < kMillisecondsBetweenInvitations) return false;
    lastInvitation = now;
    return true;
}

}  // namespace

bool LevelScreen::init() {
    if (!GameScreen::init()) return false;
    // A scene without the editor part is no failure.
    if (JXAnimNode* editor = findNestedScene(scene_, "anim_editor")) editor->setDelegate(this);
    return true;
}

void LevelScreen::onExit() {
    GameScreen::onExit();
    // A level may have hidden the banner through `setLevelIndex`, so leaving brings it back.
    SNSFunction_showBanner();
}

void LevelScreen::onTouchUp(JXAnimNode*, Event*, Node* node, const std::string& name) {
    playButtonSound(name, {"btn_close"});
    if (onHeaderButton(name)) return;
    if (name == "btn_invite_friend") {
        inviteFriend();
    } else {
        onButton(name, node);
    }
}

void LevelScreen::updateUI() {
    GameScreen::updateUI();
    setLabel(scene_, "lab_level", levelNumberText());
}

// Index 0 gives 1 after a space. The addition stops at the largest int instead of overflowing.
std::string LevelScreen::levelNumberText() const { return concat(' ', saturatingAdd(levelIndex_, 1)); }

// From level to level

void LevelScreen::setLevelIndex(int index) {
    levelIndex_ = index;
    hideBannerOrNot(index);
}

void LevelScreen::startLevel(int index) {
    setLevelIndex(index);
    runGame();
}

void LevelScreen::payFirstCompletion() {
    UserDataManager* progress = UserDataManager::getInstance();
    // With 4 stored, completing index 2 or 4 again pays nothing, while index 5 pays.
    if (progress->getCurrentLevel(getGameType()) >= levelIndex_) return;
    // Read before the experience is added, so that the comparison below can tell whether it raised
    // the player's level.
    const int playerLevel = GameUtils::getLevel();
    progress->setCurrentLevel(getGameType(), levelIndex_);
    progress->setUserExp(saturatingAdd(progress->getUserExp(), kLevelExp));
    if (const int gold = firstCompletionGold(GameUtils::getLevel() != playerLevel)) addGold(gold);
    updateUI();
}

void LevelScreen::showNextLevelDialog() {
    showInterstitialAd(levelIndex_);
    const NextLevelOffer offer{getGameType(), getLevelCount(), offersVideoGold() ? kLevelGold : 0};
    openNextLevelDialog(*this, scene_, offer, [this](NextLevelAnswer answer) {
        if (answer == NextLevelAnswer::Restart) {
            // Next on the last level leaves the screen: of 20 levels, index 18 leads to 19, and
            // index 19 to the exit.
            runGame();
        } else if (answer == NextLevelAnswer::Next && levelIndex_ < getLevelCount() - 1) {
            startLevel(levelIndex_ + 1);
        } else {
            leave();
        }
    });
}

void LevelScreen::leave() {
    reportRoundFinished();
    closeWindow();
}

void LevelScreen::onPauseAnswer(const std::string& name) {
    if (name == "btn_select_level") {
        showLevelPicker();
    } else {
        GameScreen::onPauseAnswer(name);
    }
}

void LevelScreen::showLevelPicker() {
    const int perChapter = levelGameOf(getGameType()).levelsPerChapter;
    // With 30 levels to a chapter, index 65 gives chapter 2, whose picker starts at index 60, if
    // there are that many chapters. Clamping keeps a higher index on the last chapter.
    const int chapter = std::clamp(levelIndex_ / perChapter, 0, kChapterCount - 1);
    PickerPage* picker =
        makeLevelPicker(FillSelectRankWindow::getTitleOfRank(chapter), chapter * perChapter, perChapter);
    // Without a picker no choice will arrive, so the pause has to end here.
    if (!picker) return resumeGame();
    picker->setSelectedCallback(whileAlive(this, [this, picker](int choice) {
        picker->closeWindow();
        if (choice == PickerPage::kBackedOut) {
            GameUtils::playMusic(false);
        } else {
            onLevelPicked(choice);
        }
    }));
    picker->showWindow();
}

void LevelScreen::onLevelPicked(int choice) {
    // A negative choice is no level index and starts nothing.
    if (choice >= 0) startLevel(choice);
}

// Buttons

void LevelScreen::inviteFriend() {
    if (!mayInviteNow()) return;
    // The lambda holds its own copy of the background path, which thus outlives this function.
    const auto share = [background = Files::instance().resolve("share_bk.jpg")](RenderTexture*,
                                                                                const std::string& path) {
        const std::string link = SNSFunction_getDownloadLink().value_or("");
        SNSFunction_shareAirDrop(
            path.c_str(), "Quorrix", link.c_str(), [](bool) {}, background.c_str());
    };
    GameUtils::saveCaptureImage(scene_, "invite_capture.png", share);
}

void LevelScreen::showOpenLevelsDialog() {
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_input.jxe");
    playIfLoaded(dialog->getScene(), "default");
    const auto onButton = [this, field = findPart<EditBox>(dialog->getScene(), "editbox")](int,
                                                                                           const std::string& name) {
        playClick();
        if (name == "ok" && field) openLevelsUpTo(field->getText());
        return true;
    };
    dialog->showDialog(this, onButton, true);
}

void LevelScreen::openLevelsUpTo(const std::string& number) {
    // Text that is no number leaves the progress as it is.
    const std::optional<int> completed = parseInt(number);
    if (!completed || getLevelCount() == 0) return;
    // A count becomes an index: of 20 levels, 5 stores 4, 50 stores 19, and 0 stores -1. The new
    // value replaces the old one even if it is lower.
    UserDataManager::getInstance()->setCurrentLevel(getGameType(), std::clamp(*completed, 0, getLevelCount()) - 1);
    showMessageBox({.title = GameUtils::localizedString("提示"), .text = GameUtils::localizedString("已经开启关卡")});
}

}  // namespace quorrix
