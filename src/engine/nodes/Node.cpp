/*
 * Keeps the tree of nodes, the order of siblings and the running state. Adding links a child fully
 * before it enters, and removing lets it exit before it is unlinked. Enter and exit handlers may
 * change the tree while it is being walked, so the code checks parents and flags again after each
 * handler. Sorting is put off until the sorted list is asked for.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/draw/shader/ShaderState.h"

namespace quorrix {
namespace {

// The count is shared by all nodes and rises with each call, so that siblings with equal z-order
// still have a definite order.
std::uint64_t nextArrival() {
    static std::uint64_t count = 0;
    return ++count;
}

/// Calls `step` for every child that `isDue`, although each call may add, remove and reorder children.
template <typename Predicate, typename Step>
void forEachDueChild(const std::vector<Ptr<Node>>& children, Predicate isDue, Step step) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        if (!isDue(*child)) continue;
        step(*child);
        // A changed list makes the index meaningless, so the walk starts over. If A of [A, B, C]
        // removes itself, index 0 then holds B, which would be skipped otherwise. Children already
        // handled are no longer due, so they are passed over.
        const bool listShifted = i >= children.size() || children[i] != child;
        if (listShifted) return forEachDueChild(children, isDue, step);
    }
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopOwnActivity();
    removeAllListeners();
    for (Node* child : children_) {
        // Others may still own the child, so it must not keep a pointer to a parent that is gone.
        child->parent_ = nullptr;
        // An action or timer may hold the very node it runs on, which would then never be freed.
        child->stopOwnActivity();
    }
}

void Node::addChild(Ptr<Node> child) {
    if (!child || isSelfOrDescendantOf(child)) return;
    // Detaching, unlike `removeChild`, does no cleanup, so actions and timers move along to the
    // new parent.
    if (child->parent_) child->parent_->detachChild(*child);

    child->parent_ = this;
    child->arrival_ = nextArrival();
    // The newest arrival belongs last among equals, so only a lower order than the last child's
    // needs a sort: after 0 and 2, adding 1 sets the flag, and adding 2 does not.
    if (!children_.empty() && child->localZOrder_ < children_.back()->localZOrder_) childrenUnsorted_ = true;
    children_.push_back(child);
    child->refreshDisplayedColor();
    if (running_) enterChild(*child);
}

void Node::addChild(Ptr<Node> child, int localZOrder) {
    // Set first, so that `addChild` compares the new order.
    if (child) child->setLocalZOrder(localZOrder);
    addChild(std::move(child));
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    autorelease(Ptr<Node>(child));
    detachChild(*child);
    // An exit handler may have given the child a new parent, in which case its actions and timers
    // must go on.
    if (!child->parent_) child->cleanup();
}

void Node::removeAllChildren() {
    // A copy, since removal changes the list. Going backwards suits `detachChild`, which searches
    // from the end.
    const std::vector<Ptr<Node>> leaving = children_;
    std::for_each(leaving.rbegin(), leaving.rend(), [this](Node* child) { removeChild(child); });
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::detachChild(Node& child) {
    // Asked for before the exit, because the request counts only while the node is on screen.
    child.requestRedraw();
    exitChild(child);
    if (child.parent_ != this) return;  // Its exit handler has already taken it away.

    const auto entry = std::find(children_.rbegin(), children_.rend(), &child);
    child.parent_ = nullptr;
    child.refreshDisplayedColor();
    // `base()` points one past a reverse iterator's element, hence the step with `next`. Erasing
    // comes last, so the child is not touched after the list has let go of it.
    children_.erase(std::next(entry).base());
}

const std::vector<Ptr<Node>>& Node::getSortedChildren() {
    if (std::exchange(childrenUnsorted_, false)) {
        std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
            return std::tie(a->localZOrder_, a->arrival_) < std::tie(b->localZOrder_, b->arrival_);
        });
    }
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

bool Node::isSelfOrDescendantOf(const Node* node) const {
    for (const Node* link = this; link; link = link->parent_) {
        if (link == node) return true;
    }
    return false;
}

void Node::setLocalZOrder(int order) {
    if (!setVisibleProperty(localZOrder_, order)) return;
    // A changed order puts the node behind its new equals in the list: going from 0 to 1, it
    // follows every sibling that already has 1.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenUnsorted_ = true;
}

void Node::setGlobalZOrder(float order) {
    if (order == order) setVisibleProperty(globalZOrder_, order);  // A NaN could not be sorted.
}

void Node::onEnter() {
    // Set before the walk, whose condition stops it as soon as a handler takes this node off the
    // stage.
    running_ = true;
    forEachDueChild(
        children_, [this](const Node& child) { return running_ && !child.running_; },
        [this](Node& child) { enterChild(child); });
}

void Node::onExit() {
    running_ = false;
    forEachDueChild(
        children_, [this](const Node& child) { return !running_ && child.running_ && !child.exiting_; },
        [this](Node& child) { exitChild(child); });
}

void Node::enterChild(Node& child) {
    child.onEnter();
    // Set again for an override of `onEnter` that does not call the base version.
    child.running_ = true;
    // The handler may have taken the child, or one of its ancestors, off the stage again.
    if (child.parent_ && child.parent_->running_) {
        child.requestRedraw();
    } else {
        exitChild(child);
    }
}

void Node::exitChild(Node& child) {
    if (!child.running_ || child.exiting_) return;
    // If the exit handler removes this same child, the nested call returns at the check above, and
    // `onExit` does not run twice.
    child.exiting_ = true;
    child.onExit();
    child.exiting_ = false;
    child.running_ = false;
}

}  // namespace quorrix
