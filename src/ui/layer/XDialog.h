#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/builder/BuilderOwner.h"
#include "ui/layer/XLayer.h"

namespace quorrix {

class ColorLayer;

/// A modal dialog: it lies above its parent's other children and swallows every touch that its content does not take.
/// The dialogs in the scene form one stack, whose top is what the back key closes.
class XDialog : public XLayer, public BuilderOwner {
public:
    /// Hears each request to close, with the tag and name of the touched node; false keeps the dialog open.
    using CloseCallback = std::function<bool(int tag, const std::string& name)>;
    enum class Slide { In = 1, Out = 2 };

    /// The tag of a close that no button caused: the back key, a time-out, the game itself. Its name is empty.
    static constexpr int kNoButton = -101;

    /// An autoreleased dialog, or null.
    static XDialog* createWithBuilderFile(const char* builderFile);
    /// The dialog that entered the scene last and is still there, or null.
    static XDialog* getTopDialog();
    /// The back key's rule: asks the top dialog to close. False when there is none, and the page may act on the key.
    static bool closeTopDialog(const std::string& name = "");
    /// Closes every dialog at once as the back key would, and those that open in answer too. None may refuse.
    static void dismissAll();

    XDialog();
    ~XDialog() override;
    /// Takes its content from a scene-builder file, unless that is null.
    virtual bool init(const char* builderFile);

    /// An animated dialog slides in over a dark mask. One that is already on `parent` is only raised.
    virtual void showDialog(Node* parent, CloseCallback callback, bool animated);
    /// True when the dialog starts closing; false when it already is, or the callback refuses.
    virtual bool closeDialog(int tag, bool animated, const std::string& name);
    /// Asks to close as the back key does.
    bool dismiss() { return closeDialog(kNoButton, true, ""); }
    /// In the scene, and not on its way out.
    bool isOpen() const { return isRunning() && !closing_; }

    /// Whether the content is on its way in or out.
    bool isSliding() const { return container_->getNumberOfRunningActions() > 0; }

    Node* getUINode() const { return uiNode_; }
    void setMaskOpacity(int opacity);

    /// Installs the listener that shields what lies under the dialog anew.
    virtual void resetEvents();
    virtual void onBtnClicked(Node* sender, ControlEvent event);
    virtual void runActionWithTheContainer(Node* node, Slide slide);
    virtual void onTranslationInDone() {}
    virtual void onTranslationOutDone() {}
    virtual void removeDialogFromParent();

    void onEnter() override;
    void onExit() override;
    ControlHandler onResolveControlSelector(Ref* target, std::string_view name) override;

protected:
    /// Puts the content into the part of the dialog that slides.
    void setUINode(Node* node);

    /// Shown on the same parent when this dialog is removed.
    Ptr<XDialog> nextDialog_;

private:
    void fadeMaskTo(std::uint8_t opacity);

    CloseCallback callback_;
    bool closing_ = false;
    std::uint8_t maskOpacity_ = 100;
    Ptr<ColorLayer> mask_;
    Ptr<Layer> container_;
    Ptr<Node> uiNode_;
    Ptr<TouchListener> shield_;
};

}  // namespace quorrix
