/*
 * Builds the dialogs reached from the main menu, handles their buttons and pays the gold they
 * offer. Each show method loads a scene, fills in its parts and hands the dialog to openDialog,
 * whose handler keeps it open by returning true and lets it close by returning false. The sound,
 * music, share and rating choices live in the shared data managers, and switches and icons are
 * redrawn from there after a change. The static settings methods keep no state of their own, so a
 * game's pause dialog uses them as well.
 */
#include "BuildSettings.h"
#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/app/MessageBox.h"
#include "platform/SNSFunction.h"
#include "scene/core/animation/JXADataAnimation.h"
#include "ui/ButtonSounds.h"
#include "ui/Gold.h"
#include "ui/LevelBadge.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/menu/DailyGift.h"
#include "ui/menu/GameList.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {
namespace {

constexpr LevelBar kLevelBar{"mask_1", 18.0959f};
constexpr float kDegreesPerTrack = 90;
constexpr int kShareGold = 12;
constexpr int kRatingGold = 20;
constexpr float kShareFlightStartFrame = 3;

void showSwitch(const JXAnimNode* scene, std::string_view name, bool on) {
    // The animations are named for what the next tap does.
    MainWindow::playSwitcherAnim(findNestedScene(scene, name), on ? "on_to_off" : "off_to_on");
}

void copySupportNumber() {
    SNSFunction_copyToClipboard(settings::kSupportNumber);
    MessageBox box;
    box.title = GameUtils::localizedString("提示");
    box.text = GameUtils::localizedString("已复制到剪切板");
    showMessageBox(std::move(box));
}

void saveToPhotos(Node* node) {
    GameUtils::saveCaptureImage(node, "qrcode.png",
                                [](RenderTexture*, const std::string& path) { SNSFunction_saveImgToPhoto(path); });
}

// Like the two helpers below, draws the state as it is at this moment, so it has to be called
// again once the state changes.
void showGiftIcon(const JXAnimNode* signScene) {
    setSpriteFrame(signScene, "sprite", DailyGift::isWaiting() ? "icon_sign.png" : "icon_signgray.png");
}

void showShareIcon(const JXAnimNode* signScene) {
    const bool shared = UserDataManager::getInstance()->isSharedToday();
    setSpriteFrame(signScene, "sprite_2", shared ? "sharegray.png" : "icon_share.png");
}

void showRatingIcon(const JXAnimNode* signScene) {
    setSpriteFrame(signScene, "sprite_3", UserDataManager::getInstance()->isPraised() ? "scoregray.png" : "score.png");
}

}  // namespace

// Turns the handler's answer round for showDialog: a taken tap gives false, and the dialog stays.
// Without a handler any tap closes it. closingNames goes only to playButtonSound and has no say in
// whether the dialog closes.
void MainWindow::openDialog(XCustomDialog* dialog, std::vector<std::string_view> closingNames, ButtonHandler onButton) {
    const auto onClose = [closingNames = std::move(closingNames), onButton = std::move(onButton)](
                             int, const std::string& name) {
        playButtonSound(name, closingNames);
        return !onButton || !onButton(name);
    };
    dialog->showDialog(this, onClose, true);
}

// Settings

void MainWindow::showSettingsDialog() {
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_setting.jxe");
    JXAnimNode* scene = dialog->getScene();
    updateSettingUI(scene);
    playIfLoaded(scene, "android");
    openDialog(dialog, {"exit", "back"}, [this, scene](const std::string& name) {
        if (name == "btn_support") {
            showContactDialog();
        } else if (name == "btn_praise") {
            SNSFunction_toRateIt();
        } else if (!changeSetting(scene, name)) {
            // Reached by a name that is no control of this scene, such as "exit" or "back": the
            // music stops and the dialog closes.
            GVSound::stopMusic();
            return false;
        }
        return true;
    });
}

bool MainWindow::changeSetting(JXAnimNode* scene, const std::string& name) {
    GVDataManager* data = GVDataManager::sharedManager();
    if (name == "sound") {
        // The new value is stored first and then read back, so GVSound gets the flipped setting.
        data->setSFXOn(!data->isSFXOn());
        GVSound::setEffectOn(data->isSFXOn());
        data->saveGame();
    } else if (name == "music") {
        data->setMusicOn(!data->isMusicOn());
        GVSound::setMusicOn(data->isMusicOn());
        data->saveGame();
    } else if (name == "btn_rotate_switch" || name == "bg_music") {
        switchMusic();
    } else {
        return false;
    }
    updateSettingUI(scene);
    return true;
}

void MainWindow::updateSettingUI(JXAnimNode* scene) {
    GVDataManager* data = GVDataManager::sharedManager();
    showSwitch(scene, "anim_sound", data->isSFXOn());
    showSwitch(scene, "anim_music", data->isMusicOn());
    // The track index sets the angle, so index 3 turns the dial to 270 degrees, and four tracks at
    // 90 degrees make one full turn. A change to kTrackCount needs a new angle too.
    if (Node* dial = findPart(scene, "rotate_switch")) {
        dial->setRotation(static_cast<float>(UserDataManager::getInstance()->getMusicIndex()) * kDegreesPerTrack);
    }
    setLabel(scene, "music_1", GameUtils::localizedString("txt_version") + SNSFunction_getVersionInfo().value_or(""));
    setLabel(scene, "music_2", GameUtils::localizedString("txt_uid") + SNSFunction_getCurrentUID().value_or(""));
}

// updateSettingUI redraws both switches after each change, so without the name check the untouched
// one would run its animation again. A scene that lacks the switch passes null, which is ignored.
void MainWindow::playSwitcherAnim(JXAnimNode* switcher, const std::string& animation) {
    if (!switcher) return;
    const auto* current = switcher->currentAnimation();
    if (!current || current->name() != animation) switcher->playAnimation(animation);
}

void MainWindow::switchMusic() {
    UserDataManager* progress = UserDataManager::getInstance();
    // Keeps the index within 1 to 4: 3 % 4 + 1 gives 4, then 4 % 4 + 1 gives 1. An index of 0 also
    // moves to 1.
    progress->setMusicIndex(progress->getMusicIndex() % kTrackCount + 1);
    GameUtils::playMusic(false);
    progress->saveGame();
}

void MainWindow::showContactDialog() {
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_contact_us.jxe");
    setLabel(dialog->getScene(), "lab_support_number", settings::kSupportNumber);
    openDialog(dialog, {"back"}, [dialog](const std::string& name) {
        if (name == "btn_copy_qq") {
            copySupportNumber();
        } else if (name == "btn_download_qr") {
            saveToPhotos(dialog);
        } else {
            return false;
        }
        return true;
    });
}

// Daily rewards

void MainWindow::showDailySignDialog() {
    XCustomDialog* dialog =
        XCustomDialog::createWithJXAnimationFile(GameUtils::addLanguagePrefix("dlg_daily_sign.jxe"));
    JXAnimNode* scene = dialog->getScene();
    showGiftIcon(scene);
    showShareIcon(scene);
    showRatingIcon(scene);
    playIfLoaded(scene, "android");
    openDialog(dialog, {"back"}, [this, scene](const std::string& name) {
        if (name == "btn_sign") {
            // The gift dialog reports back later, when this scene may be gone, so the callback
            // holds it weakly instead of keeping a raw pointer.
            showRewardDialog([scene = Weak(scene)](bool) { showGiftIcon(scene.get()); });
        } else if (name == "btn_share") {
            shareForGold(scene);
        } else if (name == "btn_praise") {
            rateForGold(scene);
        } else {
            return name == "btn_video";
        }
        return true;
    });
}

// Checks the day's flag twice: here, to avoid opening a share that earns nothing, and again in the
// callback, because two shares can be started before the first one reports. Only status 0 earns
// the gold.
void MainWindow::shareForGold(JXAnimNode* signScene) {
    UserDataManager* progress = UserDataManager::getInstance();
    if (progress->isSharedToday()) return;
    const auto onShared = [progress, signScene = Weak(signScene), menuScene = Weak<JXAnimNode>(scene_)](int status) {
        if (status != 0 || progress->isSharedToday()) return;
        progress->setShareFlagToday();
        addGold(kShareGold);
        // The flag and the gold are settled by now, so a player who has closed the dialog is still
        // paid and misses just the flying coins and the new icon.
        if (!signScene) return;
        GameUtils::showGoldFlying(findPart(signScene.get(), "center"), findPart(menuScene.get(), "anim_coins"), {},
                                  kShareFlightStartFrame);
        showShareIcon(signScene.get());
    };
    GameUtils::shareToThird(GameUtils::getShareString(0), onShared);
}

void MainWindow::rateForGold(JXAnimNode* signScene) {
    UserDataManager* progress = UserDataManager::getInstance();
    if (progress->isPraised()) return;
    // Set before the rating page is opened, so a second tap returns above and does not pay again.
    // The gold follows without waiting for a result.
    progress->setPraiseFlag(true);
    SNSFunction_toRateIt();
    payFlyingGold(findPart(signScene, "center"), findPart(scene_, "anim_coins"), kRatingGold,
                  [signScene = Weak(signScene)] { showRatingIcon(signScene.get()); });
}

// When no gift is waiting or its dialog is already open, this returns without calling `done`, so
// callers must not wait for it.
void MainWindow::showRewardDialog(std::function<void(bool)> done) {
    // Two fingers on the button must not bring two gifts.
    if (!DailyGift::isWaiting() || (giftDialog_ && giftDialog_->isOpen())) return;
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_rewards.jxe");
    giftDialog_ = dialog;
    const auto gift = make<DailyGift>(dialog, findPart(scene_, "anim_coins"), [done = std::move(done)] {
        if (done) done(true);
        updateUIIfBuilt();
    });
    openDialog(dialog, {"exit"}, [gift](const std::string& name) { return gift->onButton(name); });
}

// Level and records

void MainWindow::showUserLevelDialog() {
    XCustomDialog* dialog =
        XCustomDialog::createWithJXAnimationFile(GameUtils::addLanguagePrefix("dlg_user_level.jxe"));
    showUserLevel(dialog->getScene(), kLevelBar);
    openDialog(dialog, {"exit"});
}

void MainWindow::showRecordsDialog() {
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_records.jxe");
    // Each entry names its own nested scene in recordsNode, so a game added to gameList also needs
    // a matching node in this dialog to show its stars.
    for (const GameListEntry& game : gameList)
        showStars(findNestedScene(dialog->getScene(), game.recordsNode), game.type);
    openDialog(dialog, {"exit"});
}

}  // namespace quorrix
