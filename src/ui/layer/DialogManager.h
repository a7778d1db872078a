#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace quorrix {

class XDialog;

/// The registry of named screens and dialogs. It also remembers the dialog that entered the scene last.
class DialogManager {
public:
    static DialogManager* getInstance();

    /// Null when nothing is registered under the name.
    Node* getNode(std::string_view name) const;
    /// Holds the node until `clearAllNode`, even when another takes its name.
    void setNode(const std::string& name, Node* node);
    void clearAllNode();

    /// Null once that dialog has been destroyed.
    XDialog* getCurrentDialog() const { return currentDialog_.get(); }
    void setCurrentDialog(XDialog* dialog);

private:
    std::map<std::string, Node*, std::less<>> byName_;
    std::vector<Ptr<Node>> held_;
    Weak<XDialog> currentDialog_;
};

/// The body of a screen's `getInstance()`: the registered screen of that name, else a new autoreleased one.
/// Null when its `init()` fails.
template <class Screen>
Screen* registeredOrNew(std::string_view className) {
    if (auto* registered = dynamic_cast<Screen*>(DialogManager::getInstance()->getNode(className))) return registered;
    const auto screen = make<Screen>();
    return screen->init() ? autorelease(screen) : nullptr;
}

}  // namespace quorrix
