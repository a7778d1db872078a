/*
 * Connects a node to the director's action runner and scheduler and keeps its lists of actions and
 * input listeners. An action is both started in the runner and recorded in actions_, so stopping
 * reaches just what this node holds. Timers are kept by the scheduler under the node's address.
 * cleanup ends both kinds of activity for the whole subtree and leaves the listeners attached.
 */
#include <algorithm>
#include <utility>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"

namespace quorrix {
namespace {

ActionRunner& actionRunner() { return Director::getInstance().getActionRunner(); }

Scheduler& scheduler() { return Director::getInstance().getScheduler(); }

}  // namespace

Action* Node::runAction(Ptr<Action> action) {
    if (!action) return nullptr;
    actionRunner().start(*action, *this);
    actions_.push_back(action);
    return action;
}

void Node::stopAction(Action* action) {
    // A pointer that is not in the list erases nothing, so a null or another node's action never
    // reaches the runner.
    if (std::erase(actions_, action) > 0) actionRunner().stop(*action);
}

void Node::stopActionsByTag(int tag) {
    // Counts down because stopAction erases from the same list. With tags 7, 3, 7 and tag 7, index
    // 2 goes first and index 0 last, and no entry is skipped.
    for (std::size_t i = actions_.size(); i-- > 0;) {
        if (actions_[i]->getTag() == tag) stopAction(actions_[i]);
    }
}

void Node::stopAllActions() {
    // The list is empty before the first stop, and the loop walks the old contents.
    for (Action* action : std::exchange(actions_, {})) actionRunner().stop(*action);
}

void Node::update(float) {}

void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    scheduler().schedule(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    scheduler().scheduleOnce(this, key, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) { scheduler().unschedule(this, key); }

void Node::stopOwnActivity() {
    stopAllActions();
    scheduler().unscheduleAll(this);
}

void Node::cleanup() {
    stopOwnActivity();
    for (Node* child : children_) child->cleanup();
}

void Node::addListener(Ptr<InputListener> listener) {
    if (!listener) return;
    // A listener has one node at a time. Adding it again to the same node moves it to the end
    // instead of listing it twice.
    if (listener->node_) listener->node_->removeListener(listener);
    listener->node_ = this;
    listeners_.push_back(std::move(listener));
}

void Node::removeListener(InputListener* listener) {
    const auto entry = std::find(listeners_.begin(), listeners_.end(), listener);
    if (entry == listeners_.end()) return;
    // This reference keeps the listener alive until the list no longer contains it.
    const Ptr<InputListener> removed = *entry;
    removed->node_ = nullptr;
    listeners_.erase(entry);
}

void Node::removeAllListeners() {
    for (InputListener* listener : std::exchange(listeners_, {})) listener->node_ = nullptr;
}

}  // namespace quorrix
