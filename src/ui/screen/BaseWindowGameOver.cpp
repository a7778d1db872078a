/*
 * Ends a lost game, with or without the offer of a revive. Both ways meet in one routine that
 * awards experience, fills the scene, pays gold and turns the pressed button into an answer. The
 * dialogs read the game's type and score from the screen, so the score must be final before one
 * opens. Opening has lasting effects: experience and gold are granted then, not when the player
 * answers.
 */
#include "cloud/UserDocumentManager.h"
#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/text/Label.h"
#include "platform/SNSFunction.h"
#include "ui/ButtonSounds.h"
#include "ui/Gold.h"
#include "ui/LevelBadge.h"
#include "ui/VideoBonus.h"
#include "ui/layer/XCustomDialog.h"
#include "ui/menu/MainWindow.h"
#include "ui/screen/BaseWindow.h"
#include "ui/screen/ReviveOffer.h"

namespace quorrix {
namespace {

constexpr LevelBar kLevelBar{"mask_1", 13.2396f};

// Looks at direct children only and takes the first animated scene among them; a screen without
// one yields null.
JXAnimNode* firstSceneOf(const Node& screen) {
    for (const Ptr<Node>& child : screen.getChildren()) {
        if (auto* scene = dynamic_cast<JXAnimNode*>(child.get())) return scene;
    }
    return nullptr;
}

}  // namespace

void BaseWindow::showRelifeDialog(Node* parent, int score, const std::string& gameName, GameOverCallback callback) {
    // Worked out before the branch because the revive offer carries it along, to hand to the
    // game-over dialog if the player declines.
    const int percent = UserDataManager::getInstance()->getScorePercent(gameName, score);
    if (SNSFunction_isVideoPrepared()) {
        // No owner is kept here: the dialog's button handler holds the offer once show has run.
        make<ReviveOffer>(this, parent, percent, std::move(callback))->show();
    } else {
        showSpotAdSoon("ui_fail");
        showFailedDialogFromRelife(parent, percent, std::move(callback));
    }
}

void BaseWindow::showFailedDialogFromRelife(Node* parent, int percent, GameOverCallback callback) {
    // With no share handler, a share from this dialog sends no analytics event.
    openGameOverDialog(parent, percent, {.onShare = {}, .onAnswer = std::move(callback)});
}

void BaseWindow::showFailedDialog(GameOverCallback callback) {
    UserDataManager* progress = UserDataManager::getInstance();
    const int percent = progress->getScorePercent(gameName_, score_);
    UserDocumentManager::getInstance()->pushReputationData(gameName_, progress->getBestScore(gameType_), "", {});
    showSpotAdSoon("ui_fail");

    // The screen has already restarted or begun to close when the caller's callback runs, so the
    // callback must not do either again.
    const auto onAnswer = [this, progress, callback = std::move(callback)](const std::string& answer) {
        if (answer == "restart") {
            progress->setGameSceneData(gameType_, "");
            runGame();
        } else {
            closeWindow();
        }
        if (callback) callback(answer);
    };
    openGameOverDialog(this, percent, {.onShare = [this] { sendEvent("id_event_share", 0); }, .onAnswer = onAnswer});
}

void BaseWindow::openGameOverDialog(Node* parent, int percent, GameOverHandlers handlers) {
    UserDataManager* progress = UserDataManager::getInstance();
    // Stored before the scene is filled, so that the level shown there can include this game's
    // experience. The sum stops at the type's limit instead of wrapping round.
    progress->setUserExp(saturatingAdd(progress->getUserExp(), GameUtils::getExp(gameType_, score_)));

    XCustomDialog* dialog =
        XCustomDialog::createWithJXAnimationFile(GameUtils::addLanguagePrefix("dlg_game_failed.jxe"));
    updateFailDialogUI(dialog->getScene(), percent);
    // The button handler below shares ownership of the bonus, which therefore lasts as long as the
    // handler does. Its amount is worked out as in updateFailDialogUI.
    const auto bonus =
        make<VideoBonus>(dialog->getScene(), firstSceneOf(*this), GameUtils::getGoldByScore(score_, gameType_));

    // Returning false keeps the dialog open, so the player can still choose after a video or a
    // share.
    const auto onButton = [bonus, percent, handlers = std::move(handlers)](int, const std::string& name) {
        playButtonSound(name, {"exit"});
        if (name == "btn_video") {
            bonus->playVideo();
            return false;
        }
        if (name == "btn_share") {
            if (handlers.onShare) handlers.onShare();
            GameUtils::shareToThird(GameUtils::getShareString(percent), {});
            return false;
        }
        // The game is over, so any way out that is not a restart has to leave the screen.
        if (handlers.onAnswer) handlers.onAnswer(name == "restart" ? "restart" : "exit");
        return true;
    };
    dialog->showDialog(parent, onButton, true);
}

void BaseWindow::updateFailDialogUI(JXAnimNode* scene, int percent) {
    const int gold = GameUtils::getGoldByScore(score_, gameType_);
    const bool videoReady = SNSFunction_isVideoPrepared();

    if (scene && gold <= 0) scene->useSkin("unpaid");
    setPartVisible(scene, "btn_video", videoReady && gold > 0);
    setLabel(scene, "label_score", score_);
    // Payment hangs on the label: a scene without it neither shows nor pays gold. Filling a scene
    // twice would pay twice.
    if (findPart<Label>(scene, "label_gold")) {
        setLabel(scene, "label_gold", gold);
        addGold(gold);
    }
    setLabel(scene, "label_percent", concat(percent, '%'));
    setSpriteFrame(scene, "sprite_5", "share.png");
    setSpriteFrame(scene, "sprite_2", videoReady ? "adbutton.png" : "adbutton2.png");
    if (UserDataManager::getInstance()->isAddedGoldToday()) setPartVisible(scene, "node_gold_n", false);

    const int stars = MainWindow::getStarNumber(gameType_, score_);
    // Parts count from zero, so three stars reveal star_0, star_1 and star_2. The loop hides none,
    // so a scene has to start with its stars hidden.
    for (int star = 0; star < stars; ++star) setPartVisible(scene, concat("star_", star), true);
    showUserLevel(scene, kLevelBar);
}

}  // namespace quorrix
