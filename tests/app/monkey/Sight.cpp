/*
 * Reads the scene graph through one recursive walk, on which both the button search and the pose
 * snapshot are built. A button is told by having listeners without being a layer or a scroll view,
 * so no screen has to declare its own. The node pointers handed out are plain ones and keep
 * nothing alive.
 */
#include "app/monkey/Sight.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/nodes/Director.h"
#include "scene/core/JXAnimNode.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "support/Harness.h"
#include "ui/layer/XCustomDialog.h"

namespace quorrix::test {
namespace {

/// Pages, dialogs and lists hear touches too, but as a whole.
bool isButton(const Node& node) {
    return !node.getListeners().empty() && !dynamic_cast<const XLayer*>(&node) &&
           !dynamic_cast<const JXANIM::JXAScrollView*>(&node);
}

}  // namespace

void forEachNode(Node& root, const std::function<void(Node&)>& visit) {
    visit(root);
    for (const Ptr<Node>& child : root.getChildren()) forEachNode(*child, visit);
}

Node* openMessageBox() {
    for (const Ptr<Node>& child : Director::getInstance().getOverlay().getChildren()) {
        if (!child->getListeners().empty()) return child;
    }
    return nullptr;
}

std::vector<Node*> buttonsOf(Node& root) {
    const Rect screen{{0, 0}, Director::getInstance().getWinSize()};
    std::vector<Node*> buttons;
    forEachNode(root, [&](Node& node) {
        // The middle is what counts, because that is where the monkey taps a button.
        if (isButton(node) && node.isVisibleInTree() && screen.contains(Harness::centerOf(&node))) {
            buttons.push_back(&node);
        }
    });
    return buttons;
}

std::vector<Vec3> poseOf(Node& root) {
    std::vector<Vec3> pose;
    // The flag becomes 1 or 0 in the third component. A node that is added or removed changes the
    // length, so the snapshots differ then too.
    forEachNode(root, [&](Node& node) { pose.emplace_back(node.getPosition(), node.isVisible()); });
    return pose;
}

std::string nameOf(const Node& node) {
    const auto* dialog = dynamic_cast<const XCustomDialog*>(&node);
    if (dialog && dialog->getScene()) return dialog->getScene()->fileName();

    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Cuts after the last colon, so a::B gives B. Without a colon, npos + 1 wraps to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace quorrix::test
