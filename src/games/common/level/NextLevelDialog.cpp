/*
 * Builds the dialog shown after a won level: sounds, progress bar and texts first, then the
 * buttons. Video and sharing give no answer, so the player can still choose afterwards; other
 * buttons are turned into a `NextLevelAnswer` for the caller, who decides what follows.
 */
#include "games/common/level/NextLevelDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"
#include "ui/ButtonSounds.h"
#include "ui/VideoBonus.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/pickers/Chapters.h"
#include "ui/pickers/FillSelectRankWindow.h"

namespace quorrix {
namespace {

/// The horizontal scale of the progress bar's mask.
constexpr float kEmptyBarScale = 0.001f;
constexpr float kBarTravel = 23.4652f;

std::string completedText(const std::string& title) {
    return fill(GameUtils::localizedString("txt_level_all_complete"), title);
}

void showProgress(JXAnimNode& scene, const NextLevelOffer& offer) {
    const LevelGame game = levelGameOf(offer.game);
    const int completed = nextLevelOf(offer.game);
    // Having no levels counts as no progress, which avoids a division by zero; the cap keeps the
    // bar within its length.
    const float progress = offer.levelCount > 0 ? std::min(float(completed) / offer.levelCount, 1.f) : 0;
    // The subtraction keeps a just finished chapter: with 30 levels each, 30 completed gives
    // chapter 0, not 1.
    const int chapter = (completed - 1) / game.levelsPerChapter;

    if (completed % game.levelsPerChapter == 0) scene.playAnimation("completed_rank");
    if (progress >= 1) scene.playAnimation("completed");
    GVSound::playEffect(progress >= 1 ? "complete_all.mp3" : "success.mp3");

    // Half the levels give 11.7326 + 0.001; the small addend keeps the scale above zero when
    // nothing is completed.
    setPartScaleX(&scene, "mask_1", progress * kBarTravel + kEmptyBarScale);
    // The cast rounds down, so 199 of 200 levels read 99%.
    setLabel(&scene, "lab_percent", concat(int(progress * 100), '%'));
    setLabel(&scene, "pause_2", completedText(oneLineTitle(game.titleKey)));
    setLabel(&scene, "pause_3", completedText(FillSelectRankWindow::getTitleOfRank(chapter)));
}

NextLevelAnswer answerOf(const std::string& button) {
    if (button == "btn_next") return NextLevelAnswer::Next;
    // The level is over, so any other way out has to leave the screen.
    return button == "restart" ? NextLevelAnswer::Restart : NextLevelAnswer::Exit;
}

}  // namespace

void openNextLevelDialog(Node& parent, JXAnimNode* screenScene, const NextLevelOffer& offer,
                         std::function<void(NextLevelAnswer)> onAnswer) {
    GVSound::playEffect("clap.mp3");
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile("dlg_next_level.jxe");
    JXAnimNode* scene = dialog->getScene();
    playIfLoaded(scene, "default");
    // Without a scene the progress and its sound are skipped, but the dialog is still shown.
    if (scene) showProgress(*scene, offer);
    if (offer.videoGold > 0) {
        setLabel(scene, "label_1", concat("coins: ", offer.videoGold));
        setPartVisible(scene, "btn_video", SNSFunction_isVideoPrepared());
    }

    // The button handler holds this pointer, so the bonus lives on after the function returns.
    const auto bonus = make<VideoBonus>(scene, screenScene, offer.videoGold);
    const auto onButton = [bonus, onAnswer = std::move(onAnswer)](int, const std::string& name) {
        playButtonSound(name, {"exit"});
        if (name == "btn_video") {
            bonus->playVideo();
            return false;
        }
        if (name == "btn_share") {
            GameUtils::shareToThird(GameUtils::getShareString(0), {});
            return false;
        }
        onAnswer(answerOf(name));
        return true;
    };
    dialog->showDialog(&parent, onButton, true);
}

}  // namespace quorrix
