#pragma once

#include "engine/base/Ref.h"
#include "engine/builder/BuilderOwner.h"
#include "ui/layer/XLayer.h"

namespace quorrix {

/// A full-screen page of the running scene's page stack. Subclasses override the single-touch handlers.
class XBaseWindow : public XLayer, public BuilderOwner {
public:
    /// Overrides call this first and give up when it fails.
    virtual bool init();

    virtual void showWindow();
    /// The page lives to the end of the frame, so its own handlers may call this.
    virtual void closeWindow();
    /// Runs before the page is shown again because another was closed.
    virtual void onBeforeBringToForground() {}
    bool isTopWindow() const;

    /// Installs the page's touch listener anew and turns its keys on.
    void addTouchEvent();
    /// The touch that `onTouchesBegan` tracks, or null.
    Touch* getFirstTouch(const Touches& touches) const;

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(KeyCode key, Event* event) override;
    void onTouchesBegan(const Touches& touches, Event* event) override;

private:
    static constexpr int kNoTouch = -1;

    Ptr<TouchListener> pageListener_;
    int trackedTouchId_ = kNoTouch;
};

}  // namespace quorrix
