/*
 * Shows a dialog on a parent node, slides its content in over a fading mask, and removes it again
 * once a callback agrees. Entering the scene pushes the dialog onto a shared stack, and leaving it
 * or being destroyed takes it off, so the static functions work from that stack's last entry. An
 * accepted close runs from the callback through an optional slide out to the removal from the
 * parent. The closing flag is set on that way and cleared by the next onEnter(), so one dialog
 * object can be shown again.
 */
#include "ui/layer/XDialog.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Immortal.h"
#include "engine/display/ColorLayer.h"
#include "ui/layer/DialogManager.h"
#include "ui/layer/XUtils.h"

namespace quorrix {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kAboveSiblings = 100;
constexpr int kBehindContent = -1;

// Holds raw pointers, so the stack keeps no dialog alive; the destructor erases its own entry lest
// one dangle.
std::vector<XDialog*>& dialogStack() {
    static Immortal<std::vector<XDialog*>> stack;
    return *stack;
}

Ptr<Action> slideTo(float x) { return actions::ease(easing::backOut, actions::moveTo(kSlideSeconds, {x, 0})); }

}  // namespace

XDialog* XDialog::createWithBuilderFile(const char* builderFile) {
    const auto dialog = make<XDialog>();
    return dialog->init(builderFile) ? autorelease(dialog) : nullptr;
}

XDialog* XDialog::getTopDialog() { return dialogStack().empty() ? nullptr : dialogStack().back(); }

bool XDialog::closeTopDialog(const std::string& name) {
    XDialog* top = getTopDialog();
    if (top) top->closeDialog(kNoButton, true, name);
    return top != nullptr;
}

void XDialog::dismissAll() {
    // The strong reference keeps the dialog valid until it is removed. The result of closeDialog()
    // is ignored: a dialog whose callback refuses, or which is already sliding out, is removed
    // directly and its nextDialog_ is not shown.
    while (const Ptr<XDialog> top = getTopDialog()) {
        top->closeDialog(kNoButton, false, "");
        top->removeFromParent();
    }
}

XDialog::XDialog() : container_(make<Layer>()) {
    setAnchorPoint({0, 0});
    addChild(container_);
}

XDialog::~XDialog() { std::erase(dialogStack(), this); }

bool XDialog::init(const char* builderFile) {
    if (builderFile) setUINode(XUtils::createBuilderNode(builderFile, this));
    return true;
}

void XDialog::setUINode(Node* node) {
    uiNode_ = node;
    if (node) container_->addChild(node);
}

void XDialog::setMaskOpacity(int opacity) { maskOpacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void XDialog::showDialog(Node* parent, CloseCallback callback, bool animated) {
    // Replaces the old callback even when the dialog is merely raised or the parent is null.
    callback_ = std::move(callback);
    if (!parent) return;
    if (getParent() == parent) {
        // Lies above siblings whose order stays below this sum: a parent with 5 children gives
        // 105.
        setLocalZOrder(parent->getChildrenCount() + kAboveSiblings);
        setVisible(true);
        return;
    }
    parent->addChild(this);
    setLocalZOrder(parent->getChildrenCount() + kAboveSiblings);
    if (animated) {
        runActionWithTheContainer(container_, Slide::In);
        fadeMaskTo(maskOpacity_);
    }
}

bool XDialog::closeDialog(int tag, bool animated, const std::string& name) {
    if (closing_) return false;
    // The callback may drop the last other reference, and members are still read after it.
    const Ptr<XDialog> alive = this;
    // A copy, since the callback may show this dialog again and so replace itself.
    if (const CloseCallback callback = callback_; callback && !callback(tag, name)) return false;
    // The callback may have closed the dialog itself.
    if (closing_) return true;

    // Set before the animation, so that a second request during the slide ends at the first check
    // and the callback is not asked twice.
    closing_ = true;
    if (animated) {
        fadeMaskTo(0);
        runActionWithTheContainer(container_, Slide::Out);
    } else {
        removeDialogFromParent();
    }
    return true;
}

void XDialog::runActionWithTheContainer(Node* node, Slide slide) {
    const float width = getContentSize().width;
    if (slide == Slide::In) {
        // Content enters from the left and leaves to the right: with a width of 640 it starts at
        // -640, rests at 0 and goes out to 640.
        node->setPosition(-width, 0);
        node->runAction(actions::sequence({slideTo(0), actions::call([this] { onTranslationInDone(); })}));
    } else if (slide == Slide::Out) {
        // A slide in that is still running would go on moving the same node.
        node->stopAllActions();
        node->runAction(actions::sequence({slideTo(width), actions::call([this] {
                                               onTranslationOutDone();
                                               removeDialogFromParent();
                                           })}));
    }
}

void XDialog::fadeMaskTo(std::uint8_t opacity) {
    if (!mask_) {
        // Created at the first fade with alpha 0, so it darkens gradually; the negative order puts
        // it behind the container.
        mask_ = make<ColorLayer>(withAlpha(kBlack, 0), getContentSize());
        addChild(mask_, kBehindContent);
    }
    mask_->stopAllActions();
    mask_->runAction(actions::fadeTo(kFadeSeconds, opacity));
}

void XDialog::removeDialogFromParent() {
    // Comes before the removal, while getParent() still gives the parent to show the next dialog
    // on. That dialog gets no callback, so nothing refuses its closing.
    if (nextDialog_) nextDialog_->showDialog(getParent(), nullptr, true);
    removeFromParent();
}

void XDialog::resetEvents() {
    // The old listener goes first, so repeated calls leave just one in place.
    removeListener(shield_);
    shield_ = listenToTouches(true);
}

void XDialog::onEnter() {
    DialogManager::getInstance()->setCurrentDialog(this);
    resetEvents();
    closing_ = false;
    XLayer::onEnter();
    dialogStack().push_back(this);
}

void XDialog::onExit() {
    removeListener(shield_);
    shield_.reset();
    XLayer::onExit();
    std::erase(dialogStack(), this);
}

void XDialog::onBtnClicked(Node* sender, ControlEvent event) {
    if (event == ControlEvent::TouchUpInside) closeDialog(sender->getTag(), true, "");
}

BuilderOwner::ControlHandler XDialog::onResolveControlSelector(Ref* target, std::string_view name) {
    if (target != this || name != "onBtnClicked") return {};
    return whileAlive(this, [this](Node* sender, ControlEvent event) { onBtnClicked(sender, event); });
}

}  // namespace quorrix
