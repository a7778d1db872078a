/*
 * Shows one scene as the dialog's UI node and closes on a button or a time-out. The scene reports
 * its taps to the dialog, which passes them to `closeDialog`. The time-out is counted down in
 * `update`, which is scheduled only while the dialog is on stage.
 */
#include "ui/layer/XCustomDialog.h"

#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {

using JXANIM::JXAnimNode;

XCustomDialog* XCustomDialog::createWithJXAnimationFile(const std::string& sceneName, bool centered,
                                                        float timeoutSeconds) {
    const auto dialog = make<XCustomDialog>();
    return dialog->init(nullptr, sceneName.c_str(), centered, timeoutSeconds) ? autorelease(dialog) : nullptr;
}

bool XCustomDialog::init(const char* builderFile, const char* sceneName, bool centered, float timeoutSeconds) {
    secondsLeft_ = timeoutSeconds;
    if (!XDialog::init(builderFile)) return false;
    if (!sceneName) return true;

    // A scene that cannot be loaded does not fail the dialog, so callers may get one whose
    // `getScene` is null.
    if (JXAnimNode* scene = JXANIM::JXACreator::getInstance()->createAnimNode(sceneName, this)) {
        // In a dialog of 960 by 640, a centred scene has its origin at (480, 320).
        scene->setPosition(centered ? getContentSize().vec() / 2.f : Vec2(0));
        setUINode(scene);
    }
    return true;
}

JXAnimNode* XCustomDialog::getScene() const { return dynamic_cast<JXAnimNode*>(getUINode()); }

void XCustomDialog::onTouchUp(JXAnimNode*, Event*, Node* node, const std::string& name) {
    closeDialog(node->getTag(), true, name);
}

void XCustomDialog::onEnter() {
    if (secondsLeft_ > 0) scheduleUpdate();
    XDialog::onEnter();
}

void XCustomDialog::onExit() {
    unscheduleUpdate();
    XDialog::onExit();
}

// With 0.3 seconds left, a step of 0.5 goes to -0.2 and dismisses the dialog. Later steps stop at
// the first check, so the request is made once.
void XCustomDialog::update(float dt) {
    if (secondsLeft_ <= 0) return;
    secondsLeft_ -= dt;
    if (secondsLeft_ <= 0) dismiss();
}

}  // namespace quorrix
