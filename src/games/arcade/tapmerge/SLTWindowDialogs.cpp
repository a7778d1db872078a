// Pausing and the end of a game. Whatever closes either dialog leads somewhere, so the screen is never left dead.

#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "games/arcade/tapmerge/SLTWindow.h"
#include "ui/ButtonSounds.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/menu/MainWindow.h"

namespace quorrix {
namespace {

void setMusicOn(bool on) {
    GVDataManager::sharedManager()->setMusicOn(on);
    GVSound::setMusicOn(on);
}

}  // namespace

void SLTWindow::onTouchUp(JXAnimNode*, Event*, Node*, const std::string& name) {
    if (name == "pause") pauseGame();
}

void SLTWindow::onKeyBackClicked(Event*) {
    if (isTopWindow()) XDialog::closeTopDialog("back");
}

void SLTWindow::pauseGame() {
    // The second test keeps a repeated press from opening another dialog over the first.
    if (!isRunning() || paused_) return;
    paused_ = true;
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_game_pause.jxe");
    JXAnimNode* scene = dialog->getScene();
    MainWindow::updateSettingUI(scene);
    dialog->showDialog(
        this, [this, scene](int, const std::string& name) { return onPauseButton(scene, name); }, true);
}

/// Returns whether the dialog closes.
bool SLTWindow::onPauseButton(JXAnimNode* dialogScene, const std::string& name) {
    playButtonSound(name, {"exit", "back"});
    if (name == "music") {
        // Music and the other settings leave the dialog open, so several can be changed in one
        // pause.
        switchMusic(dialogScene);
        MainWindow::updateSettingUI(dialogScene);
        return false;
    }
    // Has to come before the names below, where an unknown one counts as a wish to go on playing.
    if (MainWindow::changeSetting(dialogScene, name)) return false;

    if (name == "restart") {
        runGame();
    } else if (name == "exit") {
        closeWindow();
    } else {
        // Also the answer to "back", so closing the dialog with the back key continues the game.
        resumeGame();
    }
    return true;
}

void SLTWindow::resumeGame() {
    paused_ = false;
    GameUtils::playMusic(false);
}

// With four tracks, the call that reaches the fourth sets silenceIsNext_. The call after it turns
// the music off and clears the flag, and the one after that turns it on again and moves to another
// track.
void SLTWindow::switchMusic(JXAnimNode*) {
    setMusicOn(!silenceIsNext_);
    if (silenceIsNext_) {
        silenceIsNext_ = false;
        return;
    }
    MainWindow::switchMusic();
    silenceIsNext_ = UserDataManager::getInstance()->getMusicIndex() == MainWindow::kTrackCount;
}

void SLTWindow::endGame() {
    step_ = Step::Idle;
    // Stops update() and refuses touches until runGame() clears it.
    paused_ = true;
    GVSound::stopMusic();
    GVSound::playEffect("lost.mp3");

    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_game_failed.jxe");
    if (JXAnimNode* scene = dialog->getScene()) scene->useSkin("unscored");
    const auto onButton = [this](int, const std::string& name) {
        playButtonSound(name, {"exit"});
        if (name == "restart") {
            runGame();
        } else {
            // Whatever is not a restart leaves the window, since a lost game has nothing to
            // resume.
            closeWindow();
        }
        return true;
    };
    dialog->showDialog(this, onButton, true);
}

}  // namespace quorrix
