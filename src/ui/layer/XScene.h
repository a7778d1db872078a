#pragma once

#include <functional>

#include "engine/nodes/Scene.h"
#include "ui/layer/XUIManager.h"

namespace quorrix {

/// A scene with a stack of pages.
class XScene : public Scene {
public:
    /// An autoreleased scene.
    static XScene* create();
    /// Null when the running scene is no `XScene`.
    static XUIManager* runningPageStack();

    XScene();
    ~XScene() override;

    XUIManager* getUIManager() const { return pages_; }
    /// `onRelease` runs when the scene is destroyed.
    void setRelaseDelegate(std::function<void()> onRelease) { onRelease_ = std::move(onRelease); }

private:
    Ptr<XUIManager> pages_;
    std::function<void()> onRelease_;
};

}  // namespace quorrix
