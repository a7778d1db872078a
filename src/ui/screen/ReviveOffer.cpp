/*
 * Carries one revive offer from the open dialog to a single final answer. Gold, a video or a share
 * can win the revive; declining or a failed video leads to the game-over dialog, whose answer then
 * becomes the result. Answers may arrive late, so the video, share and gold callbacks check that
 * the offer is still open before they act.
 */
#include "ui/screen/ReviveOffer.h"

#include "data/GVDataManager.h"
#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "platform/SNSFunction.h"
#include "ui/ButtonSounds.h"
#include "ui/Gold.h"
#include "ui/screen/RelifeDlg.h"

namespace quorrix {

ReviveOffer::ReviveOffer(BaseWindow* screen, Node* parent, int percent, BaseWindow::GameOverCallback callback)
    : screen_(screen), parent_(parent), percent_(percent), callback_(std::move(callback)) {}

void ReviveOffer::show() {
    RelifeDlg* dialog = RelifeDlg::getInstance();
    dialog_ = dialog;
    dialog->updateUI();
    // The handler owns the offer while the offer refers to the dialog only weakly, which avoids an
    // ownership cycle.
    dialog->showDialog(
        parent_.get(), [self = Ptr(this)](int, const std::string& name) { return self->onButton(name); }, true);
}

bool ReviveOffer::isOpen() const { return state_ == State::Open && screen_ && dialog_ && dialog_->isOpen(); }

bool ReviveOffer::onButton(const std::string& name) {
    playButtonSound(name, {"exit"});
    // After a failed video this dialog can still be on screen; a press then just lets it close,
    // without a second answer.
    if (state_ != State::Open) return true;

    if (name == "relife") return payForRevive();
    if (name == "watch_video") {
        playVideo();
        return false;
    }
    if (name == "btn_weixin") {
        share();
        return false;
    }
    giveUp();
    return true;
}

bool ReviveOffer::payForRevive() {
    // Read before the count goes up, because the count sets the price. At a count of 3 the player
    // pays 300, the count becomes 4 and the next revive costs 400. Gold equal to the price is
    // enough.
    const int price = RelifeDlg::price();
    if (GVDataManager::sharedManager()->getGoldNum() < price) {
        offerToBuyGold();
        return false;
    }
    addGold(-price);
    UserDataManager* progress = UserDataManager::getInstance();
    progress->setRelifeFlagToday(progress->getRelifeToday() + 1);
    settle("relife");
    return true;
}

void ReviveOffer::offerToBuyGold() {
    const auto onAnswer = [self = Ptr(this)](int, const std::string& name) {
        // A video that ended meanwhile may have settled the offer.
        if (name == "yes" && self->isOpen() && self->callback_) self->callback_(name);
        return true;
    };
    XCustomDialog::createWithJXAnimationFile("dlg_game_msgbox.jxe")->showDialog(parent_.get(), onAnswer, true);
}

void ReviveOffer::playVideo() {
    SNSFunction_showVideoAd([self = Ptr(this)](int status) {
        if (!self->isOpen()) return;
        // Status 0 earns the revive; another status ends the offer, unlike a failed share, which
        // leaves it open for another try.
        if (status == 0) {
            self->revive();
        } else {
            self->giveUp();
        }
    });
}

void ReviveOffer::share() {
    GameUtils::shareToThird(GameUtils::getShareString(percent_), [self = Ptr(this)](int status) {
        if (status == 0 && self->isOpen()) self->revive();
    });
}

// A revive won by video or share costs no gold and leaves today's count, and so the price,
// unchanged.
void ReviveOffer::revive() {
    settle("relife");
    if (dialog_) dialog_->dismiss();
}

void ReviveOffer::giveUp() {
    // Set first, so that a late video or share answer finds the offer closed while the game-over
    // dialog is up.
    state_ = State::GivenUp;
    screen_->showFailedDialogFromRelife(parent_.get(), percent_, [self = Ptr(this)](const std::string& answer) {
        if (self->dialog_) self->dialog_->dismiss();
        self->settle(answer);
    });
}

void ReviveOffer::settle(const std::string& answer) {
    // Changed before the callback runs, so that code called from it already sees the offer as
    // settled.
    state_ = State::Settled;
    if (callback_) callback_(answer);
}

}  // namespace quorrix
