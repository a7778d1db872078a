/*
 * Pays gold to the player, at once or after a coin flight, and runs the dialog that offers gold
 * for a video. The dialog's button starts the video, whose result picks the amount for
 * `payFlyingGold`. That hands the payment to `GameUtils::showGoldFlying`, where a `Landing` node
 * calls it when the flight ends. Only then is the gold added, the counter redrawn and the dialog
 * dismissed.
 */
#include "ui/Gold.h"

#include <utility>

#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/app/MessageBox.h"
#include "engine/base/Numbers.h"
#include "engine/events/NotificationCenter.h"
#include "platform/SNSFunction.h"
#include "ui/SceneParts.h"
#include "ui/layer/XCustomDialog.h"

namespace quorrix {
namespace {

// A video result of 0 pays this amount, a result above 0 pays the other one, and a negative result
// pays nothing.
constexpr int kGoldForWholeVideo = 15;
constexpr int kGoldForOtherVideo = 5;
constexpr std::string_view kLandNow = "LAND_FLYING_GOLD";

/// Rides on a coin effect and reports its landing once, however the flight ends.
class Landing : public Node {
public:
    explicit Landing(std::function<void()> onLanded) : onLanded_(std::move(onLanded)) {}

    // The callback is taken out before it runs. The end of the animation, the notification and
    // `onExit` may all come here, even from within the callback, and only the first one pays.
    void land() {
        if (const auto onLanded = std::exchange(onLanded_, nullptr)) onLanded();
    }

    void onEnter() override {
        Node::onEnter();
        NotificationCenter::getInstance().addObserver(this, kLandNow, [this](Ref*) { land(); });
    }

    // An effect that leaves the stage in mid-flight, for instance with its scene, still pays here.
    void onExit() override {
        NotificationCenter::getInstance().removeAllObservers(this);
        Node::onExit();
        land();
    }

private:
    std::function<void()> onLanded_;
};

/// One opening of the gold dialog. The video's answer may come when the dialog or its screen is long gone.
struct GoldOffer {
    Weak<XCustomDialog> dialog;
    Weak<JXAnimNode> target;
    std::function<void()> onGold;

    JXAnimNode* scene() const { return dialog ? dialog->getScene() : nullptr; }

    void playVideo() const {
        // The closure takes a copy of the offer, since the dialog that holds the button handler
        // may be destroyed before the answer comes.
        SNSFunction_showVideoAd([offer = *this](int result) {
            if (result >= 0) offer.pay(result == 0 ? kGoldForWholeVideo : kGoldForOtherVideo);
        });
    }

    // A dialog or target that is gone yields null nodes, and then `payFlyingGold` pays without a
    // flight.
    void pay(int amount) const {
        payFlyingGold(findPart(scene(), "center"), findPart(target.get(), "anim_coins"), amount,
                      [offer = *this] { offer.finish(); });
    }

    // Runs after `addGold`, so the counter shows the new sum. `onGold` is skipped once the target
    // has left the stage, since its screen is no longer there to react.
    void finish() const {
        setSpriteFrame(scene(), "sprite", "adbutton2.png");
        showGoldCount(target.get());
        if (onGold && target && target->isRunning()) onGold();
        if (dialog) dialog->dismiss();
    }
};

}  // namespace

void addGold(int amount) {
    GVDataManager* data = GVDataManager::sharedManager();
    // The sum stops at the limit of the integer type and does not wrap round.
    data->setGoldNum(saturatingAdd(data->getGoldNum(), amount), true);
}

void payFlyingGold(Node* from, Node* to, int amount, std::function<void()> onPaid) {
    const auto pay = [amount, onPaid = std::move(onPaid)](JXAnimNode*) {
        addGold(amount);
        if (onPaid) onPaid();
    };
    if (from && to) {
        GameUtils::showGoldFlying(from, to, pay, 0);
    } else {
        pay(nullptr);
    }
}

void landAllFlyingGold() { NotificationCenter::getInstance().post(kLandNow); }

JXAnimNode* GameUtils::showGoldFlying(Node* from, Node* to, std::function<void(JXAnimNode*)> onDone, float startFrame) {
    GVSound::playEffect("collect_gold.mp3");
    // Off stage, the effect would get no `onEnter` or `onExit`, and its landing could not be
    // relied on. So `onDone` is called at once with null.
    JXAnimNode* effect = from && from->isRunning() ? loadScene("ctrl_gold_fly.jxe") : nullptr;
    if (!effect) {
        if (onDone) onDone(nullptr);
        return nullptr;
    }
    const auto landing = make<Landing>([onDone = std::move(onDone), effect] {
        if (onDone) onDone(effect);
    });
    effect->addChild(landing);
    effect->setPosition(0, 0);
    from->addChild(effect);
    // The effect must already be a child of `from`, because the target's place is converted
    // through world coordinates.
    movePartOnto(effect, "target_pos", to);
    effect->playAnimation("fly", static_cast<int>(startFrame), false,
                          [landing](JXAnimNode*, const std::string&) { landing->land(); });
    return effect;
}

// Readiness is asked once, so the picture, the label and the button agree for as long as the
// dialog is open. With `startVideo` the dialog appears without animation and the button's handler
// is run directly, but only if a video is ready.
void GameUtils::showGoldDialog(Node* parent, JXAnimNode* target, std::function<void()> onGold, bool startVideo) {
    const bool videoReady = SNSFunction_isVideoPrepared();
    XCustomDialog* dialog = XCustomDialog::createWithJXAnimationFile(addLanguagePrefix("dlg_gold.jxe"));
    setSpriteFrame(dialog->getScene(), "sprite", videoReady ? "adbutton.png" : "adbutton2.png");
    setPartVisible(dialog->getScene(), "lab_no_video", !videoReady);

    const auto onButton = [videoReady, offer = GoldOffer{dialog, target, std::move(onGold)}](int,
                                                                                             const std::string& name) {
        if (name != "btn_advertise") return true;
        if (videoReady) {
            offer.playVideo();
        } else {
            showNotice(localizedString("txt_no_video"));
        }
        return false;
    };
    dialog->showDialog(parent, onButton, !startVideo);
    if (startVideo && videoReady) onButton(XDialog::kNoButton, "btn_advertise");
}

}  // namespace quorrix
