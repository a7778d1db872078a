#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/Scene.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "ui/SceneParts.h"
#include "ui/layer/XDialog.h"

namespace quorrix {

/// The curtain behind which one scene is replaced with another. There is one, and it lives as long as the process.
class SceneSwitcher final : public XDialog, public JXANIM::JXAnimNodeDelegate {
public:
    enum class Target { None = -1, Game = 2, World = 3 };

    static SceneSwitcher* getInstance();
    /// The target of the last switch by type. Asking does not build the switcher, whose scene may not be loaded yet.
    static Target getTargetType();

    SceneSwitcher() { setMaskOpacity(0); }
    bool init();

    /// Replaces the running scene after a moment, without the curtain.
    void switchToScene(Scene* scene);
    /// `Game` is a new host scene. There is no world scene, so for `World` the curtain opens on the same scene again.
    /// Any other type is only remembered.
    void switchToScene(Target type);

    void onAnimationCompleted(JXAnimNode* player, const std::string& name) override;

private:
    using XDialog::init;

    void showOn(Scene* scene, bool animated);
    void onCurtainClosed();

    /// A child of the switcher itself, so that it does not slide.
    JXAnimNode* curtain_ = nullptr;
    Target target_ = Target::None;
};

/// A new host scene. The application defines this, so that the UI layer includes nothing of it.
Ptr<Scene> makeHostScene();

}  // namespace quorrix
