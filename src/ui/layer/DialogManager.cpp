/*
 * Registers nodes by name and keeps them alive. `byName_` holds plain pointers for the lookup,
 * while `held_` owns the nodes.
 */
#include "ui/layer/DialogManager.h"

#include "engine/base/Immortal.h"
#include "ui/layer/XDialog.h"

namespace quorrix {

DialogManager* DialogManager::getInstance() {
    static Immortal<DialogManager> manager;
    return &*manager;
}

Node* DialogManager::getNode(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void DialogManager::setNode(const std::string& name, Node* node) {
    byName_[name] = node;
    if (auto* dialog = dynamic_cast<XDialog*>(node)) dialog->setName(name);
    held_.emplace_back(node);
}

// The names go first, so no lookup can find a node that is being destroyed.
void DialogManager::clearAllNode() {
    byName_.clear();
    held_.clear();
}

void DialogManager::setCurrentDialog(XDialog* dialog) { currentDialog_ = dialog; }

}  // namespace quorrix
