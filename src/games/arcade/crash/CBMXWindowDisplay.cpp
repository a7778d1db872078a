// What Star Pop shows: its labels, the start of a level, popping cells and the points that fly from them.

#include <utility>

#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/display/ParticleEmitter.h"
#include "games/arcade/crash/CBMXWindow.h"
#include "games/common/SceneEffect.h"
#include "scene/core/JXAnimNodeAction.h"
#include "ui/ButtonSounds.h"
#include "ui/layer/XCustomDialog.h"

namespace quorrix {
namespace {

constexpr float kComboBarWidth = 237;

constexpr float kStartDialogSeconds = 2.5f;
constexpr int kStartMaskOpacity = 200;
// The turn that fills the board and the blinking labels share this wait.
constexpr float kWaitAfterStartDialog = 0.5f;
constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 5;
constexpr Vec2 kPointOnNoCell{-1, -1};

constexpr char kTipScene[] = "game_tip.jxe";
constexpr float kTipScale = 0.5f;
constexpr float kBurstScale = 0.5f;
/// From the corner of the score's label to where flying points land.
constexpr Vec2 kLandingOffset{5, 10};

/// Effects of a kind lie together, so that they are drawn together however many cells pop.
enum ZOrder { kLightZ = -3, kBurstZ, kFlyingTipZ, kComboTipZ = 101 };

void blinkSoon(Node* label) {
    if (!label) return;
    // A blink that began in the dark half of the last one would leave the label hidden.
    label->stopAllActions();
    label->setVisible(true);
    label->runAction(
        actions::sequence({actions::delay(kWaitAfterStartDialog), actions::blink(kBlinkSeconds, kBlinks)}));
}

}  // namespace

void CBMXWindow::updateUI() {
    CrashScreen::updateUI();
    setLabel(scene_, "score", levelScore_);
    setLabel(scene_, "label_target_score", target_);
    setLabel(scene_, "lab_level", level_);
    setLabel(scene_, "label_praise", concat(GameUtils::localizedString("txt_praise_score"), bonus_));
    setLabel(scene_, "label_total_score", concat(GameUtils::localizedString("txt_total_score"), score_));
    setLabel(scene_, "label_step", stepsLeft_);
    setPartVisible(scene_, "label_step", stepMode_);
    setPartVisible(scene_, "label_step_t", stepMode_);
    setPartVisible(scene_, "lab_next_level", false);
    updateProgressAndSeconds();
}

void CBMXWindow::updateProgressAndSeconds() {
    // Each combo level adds a third of the bar: level 1 gives 79, level 2 gives 158 and level 3
    // the full 237.
    showComboBar(comboLevel_ * kComboBarWidth / kFullCombo);
    // The label names the group size that the next tap needs, such as 4 at combo level 1. The
    // comparison also keeps the index inside the table when the bar is full.
    setLabel(scene_, "lab_time", comboLevel_ < kFullCombo ? toText(kComboThresholds[comboLevel_]) : "FEVER");
}

// The start of a level

void CBMXWindow::showStartUI() {
    // `endLevel` and `showSuccess` may have left these two visible in the level before.
    setPartVisible(scene_, "label_praise", false);
    setPartVisible(scene_, "anim_congr", false);

    auto* dialog = XCustomDialog::createWithJXAnimationFile("dlg_game_continue_1.jxe", false, kStartDialogSeconds);
    dialog->setMaskOpacity(kStartMaskOpacity);
    setLabel(dialog->getScene(), "label_target_score", target_);
    setLabel(dialog->getScene(), "label_title", level_);
    // Closing the dialog sets the level going: `nextLevel` leaves the step at `Busy`, and
    // `fillBoard` is what moves it on.
    const auto onClose = [this](int, const std::string&) {
        playClick();
        fillBoard();
        blinkSoon(findPart(scene_, "label_target_score"));
        blinkSoon(findPart(scene_, "label_target_title"));
        return true;
    };
    dialog->showDialog(this, onClose, true);
}

// It takes a turn that pops nothing and refills.
void CBMXWindow::fillBoard() {
    touchStart_ = kPointOnNoCell;
    // With an empty group `crash` goes straight on to `fall`, which uses up this flag and draws a
    // colour for each empty cell. Since `onTap` is not involved, the fill costs no step and saves
    // nothing.
    refill_ = true;
    turnDelay_ = kWaitAfterStartDialog;
    step_ = Step::Crash;
}

// Popping

Ptr<Action> CBMXWindow::pop(Cell cell, float delay, float seconds) {
    // The colour is read before the cell is emptied, because the delayed burst still needs it. The
    // board's values are therefore ahead of what the players show until the animation has run.
    const int color = board_->getBoxFlag(cell);
    board_->setBoxFlag(cell, kEmptyCell);

    // Until its animation starts, the light marks the cell as one that is about to go.
    JXAnimNode* light = showEffect(center_, {.scene = "light_touch.jxe",
                                             .position = board_->convertGridToPosition(cell),
                                             .zOrder = kLightZ,
                                             .animation = ""});
    const Ptr<Action> flash = JXAnimNodeAction::create(light, "default", true, seconds);
    // Without a flash, a plain wait of the same length takes its place, so the caller's counter
    // still has an action to wait for.
    return actions::sequence({actions::delay(delay),
                              actions::call([this, cell, color] { burst(*board_->getBoxNode(cell), color); }),
                              flash ? flash : actions::delay(seconds)});
}

void CBMXWindow::burst(JXAnimNode& player, int color) {
    player.playAnimation("disappear");
    GVSound::playEffect("pop_star.mp3");
    // The colour chooses the particle file. If no emitter can be made, the cell still plays its
    // animation and sound.
    const Ptr<ParticleEmitter> stars = ParticleEmitter::create(fill("star%02d.plist", color));
    if (!stars) return;
    stars->setPosition(player.getPosition());
    stars->setScale(kBurstScale);
    stars->setAutoRemoveOnFinish(true);
    center_->addChild(stars, kBurstZ);
}

// Points on their way to the score

void CBMXWindow::showMoveToScoreTip(Vec2 point, int points, float delay) {
    JXAnimNode* tip = showEffect(center_, {.scene = "game_moveto_score_tip.jxe",
                                           .position = point,
                                           .zOrder = kFlyingTipZ,
                                           .animation = "",
                                           .text = toText(points)});
    // Without a tip nothing would ever land, so the points are paid at once.
    if (!tip) return creditPoints(points);

    movePartOnto(tip, "target", findPart(scene_, "score"), kLandingOffset);
    // The tag carries the points, both for the landing and for `creditFlyingPoints`.
    tip->setTag(points);
    flyingTips_.push_back(tip);
    const auto onLanded = [this](JXAnimNode* landed, const std::string&) {
        // Only a tip that is still in the list pays. One that `creditFlyingPoints` has already
        // settled is no longer found, so no tip is paid twice.
        if (std::erase(flyingTips_, landed) > 0) creditPoints(landed->getTag());
    };
    tip->playAnimation("default", 0, true, onLanded, false, delay);
}

// The tips fly on, but are worth nothing when they land.
void CBMXWindow::creditFlyingPoints() {
    int points = 0;
    // The list is emptied before the points are credited. Tips of 5, 15 and 25 become a single
    // payment of 45.
    for (const Ptr<Node>& tip : std::exchange(flyingTips_, {})) points += tip->getTag();
    // With nothing in flight the score is left alone, so callers may settle as often as they like.
    if (points != 0) creditPoints(points);
}

void CBMXWindow::creditPoints(int points) {
    addScore(points);
    // The comparison stands first, so the flag is set only once the score is above the target, and
    // the banner then appears once until `startLevel` clears the flag. A bonus goes through
    // `addScore` directly and does not bring up the banner.
    if (levelScore_ > target_ && !std::exchange(successShown_, true)) showSuccess();
}

void CBMXWindow::showSuccess() {
    // The banner stays visible until `showStartUI` hides it for the next level.
    setPartVisible(scene_, "anim_congr", true);
    JXAnimNode* banner = findNestedScene(scene_, "anim_congr");
    movePartOnto(banner, "target", findPart(scene_, "node_congr"));
    playIfLoaded(banner, "show_success");
}

// Tips

void CBMXWindow::showComboTip(Vec2 point, float delay) {
    showEffect(center_, {.scene = kTipScene,
                         .position = point,
                         .scale = kTipScale,
                         .zOrder = kComboTipZ,
                         .animation = "combo",
                         .delay = delay});
}

void CBMXWindow::showTextTip(Vec2 point, const std::string& text, float delay) {
    showEffect(
        center_,
        {.scene = kTipScene, .position = point, .scale = kTipScale, .skin = "red", .text = text, .delay = delay});
}

}  // namespace quorrix
