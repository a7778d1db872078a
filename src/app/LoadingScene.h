#pragma once

#include <cstddef>
#include <string>

#include "platform/OBJCHelper.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "ui/layer/XScene.h"

namespace quorrix {

/// The first scene. It waits for the player's save, then loads the content, one step a frame, and gives way to the
/// host scene.
class LoadingScene : public XScene, public JXANIM::JXAnimNodeDelegate, public OBJCHelperDelegate {
public:
    /// An autoreleased scene.
    static LoadingScene* create();

    void showLoadingUIAndInitApplication();
    void syncGameDataWithServer();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onTouchUp(JXANIM::JXAnimNode* player, Event* event, Node* node, const std::string& name) override;

    void facebookLoginSuccess() override {}
    void facebookLoginFaild() override {}
    void loginSuccess(int /*network*/) {}

private:
    std::size_t step_ = 0;
    float secondsShown_ = 0;
};

}  // namespace quorrix
