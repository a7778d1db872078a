/*
 * Shows the current price of a revive and keeps it fresh while the dialog is on screen. The price
 * follows from today's revive count, and a completed purchase triggers a redraw through the
 * notification centre.
 */
#include "ui/screen/RelifeDlg.h"

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/base/Numbers.h"
#include "engine/events/NotificationCenter.h"
#include "ui/ButtonSounds.h"
#include "ui/SceneParts.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr int kPriceStep = 100;
constexpr std::string_view kPurchaseCompleted = "NOTIFY_BUY_IAP_COMPLETED";

}  // namespace

RelifeDlg* RelifeDlg::getInstance() { return registeredOrNew<RelifeDlg>("RelifeDlg"); }

// A count of 3 gives 300. The multiplication saturates, so a huge count cannot wrap into a
// negative price.
int RelifeDlg::price() { return saturatingMul(kPriceStep, UserDataManager::getInstance()->getRelifeToday()); }

bool RelifeDlg::init() { return init(nullptr, "dlg_relife.jxe", false, 0); }

void RelifeDlg::updateUI() {
    setLabel(getScene(), "label", price());
    const std::string language = GameUtils::language();
    // English and Portuguese play "default"; another language, such as zh-Hans, plays "no_video".
    playIfLoaded(getScene(), language == "en" || language == "pt" ? "default" : "no_video");
}

void RelifeDlg::onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) {
    playButtonSound(name, {"exit"});
    XCustomDialog::onTouchUp(player, event, node, name);
}

void RelifeDlg::onEnter() {
    // The observer captures a bare pointer to this dialog, so onExit has to remove it under the
    // same name.
    NotificationCenter::getInstance().addObserver(this, kPurchaseCompleted,
                                                  [this](Ref* notice) { onBuyIapComp(notice); });
    XCustomDialog::onEnter();
    updateUI();
}

void RelifeDlg::onExit() {
    NotificationCenter::getInstance().removeObserver(this, kPurchaseCompleted);
    XCustomDialog::onExit();
}

}  // namespace quorrix
