/*
 * Runs the gift dialog from the names of its buttons: choosing a box draws a reward, and taking it
 * pays the gold and records the day. The state moves from choosing to opened to collected, and
 * onButton() checks it before each step, so one gift is drawn once and paid once. The reward
 * buttons pay, let the gold fly and then dismiss the dialog. Any other button pressed with a box
 * open pays at once and lets the dialog close.
 */
#include "ui/menu/DailyGift.h"

#include <algorithm>
#include <array>
#include <climits>

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"
#include "scene/core/JXAnimNodeAction.h"
#include "ui/Gold.h"
#include "ui/layer/XCustomDialog.h"

namespace quorrix {
namespace {

constexpr std::array<int, 3> kRewards{40, 50, 30};
constexpr std::array<std::string_view, 3> kBoxes{"anim_1", "anim_2", "anim_3"};
constexpr float kMoveSeconds = 0.3f;

// The chosen box has no influence on the amount. A random 7 gives 7 % 3 = 1, and so 50 gold.
int drawReward() { return kRewards[Random::shared().between(0, INT_MAX) % kRewards.size()]; }

void putAway(JXAnimNode* box) {
    if (!box) return;
    // At once: a press during the animation would bring the box back.
    box->setPlayAnimationWhenTouched(false);
    box->playAnimation("disappear");
}

}  // namespace

// Compares days for inequality only, so any recorded day other than today's makes a gift
// available.
bool DailyGift::isWaiting() { return UserDataManager::getInstance()->getRewardDay() != SNSFunction_getTodayDate(); }

DailyGift::DailyGift(XCustomDialog* dialog, Node* coinCounter, std::function<void()> onCollected)
    : dialog_(dialog), coinCounter_(coinCounter), onCollected_(std::move(onCollected)) {}

JXAnimNode* DailyGift::scene() const { return dialog_ ? dialog_->getScene() : nullptr; }

bool DailyGift::onButton(const std::string& name) {
    if (std::find(kBoxes.begin(), kBoxes.end(), name) != kBoxes.end()) {
        // A second box pressed after the first does nothing, yet still returns true, which keeps
        // the dialog open.
        if (state_ == State::Choosing) openBox(name);
        return true;
    }
    if (name == "btn_reward" || name == "exit") {
        if (state_ == State::Opened) collect();
        return true;
    }
    // Leaving with a box open must neither lose its gold nor allow another draw.
    if (state_ == State::Opened) {
        pay();
        // Called directly, since no gold flies on this way out.
        onCollected_();
    }
    return false;
}

void DailyGift::openBox(const std::string& chosen) {
    // From here on other boxes are ignored, and leaving the dialog pays the reward drawn next.
    state_ = State::Opened;
    reward_ = drawReward();
    presentBox(chosen);
    setLabel(scene(), chosen + ".label", reward_);
    setLabel(scene(), "info_2", fill(GameUtils::localizedString("txt_reward_tip"), reward_));
    for (const std::string_view box : kBoxes) {
        if (box != chosen) putAway(findNestedScene(scene(), box));
    }
}

void DailyGift::presentBox(const std::string& box) {
    JXAnimNode* boxScene = findNestedScene(scene(), box);
    const Node* stage = findPart(scene(), "move_to");
    // Only the show is skipped when a part is missing; the reward is already drawn and can still
    // be collected.
    if (!boxScene || !stage) return;
    boxScene->setPlayAnimationWhenTouched(false);
    findPart(scene(), box)
        ->runAction(actions::sequence({
            // The dialog's own animation and the 0.3 second move run together; the box opens after
            // both have ended.
            actions::spawn(
                {JXAnimNodeAction::create(scene(), "openbox"), actions::moveTo(kMoveSeconds, stage->getPosition())}),
            JXAnimNodeAction::create(boxScene, "openbox"),
        }));
}

void DailyGift::pay() {
    // Callers must have checked for State::Opened, as nothing here stops a second payment.
    state_ = State::Collected;
    addGold(reward_);
    UserDataManager::getInstance()->setRewardDay(SNSFunction_getTodayDate());
}

void DailyGift::collect() {
    pay();
    // Once more, now that the day is recorded, so that the menu's gift box comes to rest.
    addGold(0);
    // Captures copies and a weak dialog instead of `this`, so it stays valid if this object is
    // gone before the gold lands.
    const auto onLanded = [onCollected = onCollected_, dialog = dialog_](JXAnimNode*) {
        onCollected();
        if (dialog) dialog->dismiss();
    };
    GameUtils::showGoldFlying(findPart(scene(), "center"), coinCounter_.get(), onLanded, 0);
}

}  // namespace quorrix
