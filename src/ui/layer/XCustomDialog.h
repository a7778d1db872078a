#pragma once

#include <string>

#include "scene/core/JXAnimNodeDelegate.h"
#include "ui/layer/XDialog.h"

namespace quorrix {

/// A dialog that shows one scene. A tap on any of its buttons asks to close it with that button's tag and name.
class XCustomDialog : public XDialog, public JXANIM::JXAnimNodeDelegate {
public:
    /// An autoreleased dialog. With a time-out above 0 it asks once to close, that many seconds after it entered.
    static XCustomDialog* createWithJXAnimationFile(const std::string& sceneName, bool centered = false,
                                                    float timeoutSeconds = 0);

    using XDialog::init;
    /// Either name may be null.
    virtual bool init(const char* builderFile, const char* sceneName, bool centered, float timeoutSeconds);

    /// Null when the scene could not be read.
    JXANIM::JXAnimNode* getScene() const;

    void onTouchUp(JXANIM::JXAnimNode* player, Event* event, Node* node, const std::string& name) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    float secondsLeft_ = 0;
};

}  // namespace quorrix
