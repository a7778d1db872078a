// A node record's components, and how their values reach the engine node.

#include <algorithm>

#include "scene/attributes/JXAAttribute.h"
#include "scene/components/Defaults.h"
#include "scene/components/JXAGroupComponent.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/OwningMap.h"

namespace quorrix::JXANIM {
namespace {

// The two passes of applyTree(), compared with the pass each component reports.
constexpr int kBodyPass = 0;
constexpr int kJointPass = 1;

}  // namespace

// Components

JXAComponent* JXANodeData::component(enComponentType type) const { return findOwned(components_, type); }

// Replaces a component of the same type, with all that removeComponent() undoes, and puts the new
// one last in the order. The position is read after the removal, so it fits the shortened list.
bool JXANodeData::addComponent(std::unique_ptr<JXAComponent> component) {
    if (!component) return false;
    removeComponent(component->type());
    holdComponent(std::move(component), componentOrder_.size());
    return true;
}

// Unlike addComponent(), leaves an existing component of the type in place and returns false. The
// component is then not moved from, so the caller still owns it. The index is clamped: with three
// components, -1 becomes 0 and 9 becomes 3.
bool JXANodeData::insertComponent(std::unique_ptr<JXAComponent>&& component, int index) {
    if (!component || isExistComponent(component->type())) return false;
    holdComponent(std::move(component), std::clamp(index, 0, static_cast<int>(componentOrder_.size())));
    return true;
}

// The type must be free, which both callers see to: emplace() would not replace an existing entry,
// while the order would still gain a pointer.
void JXANodeData::holdComponent(std::unique_ptr<JXAComponent> component, size_t position) {
    // Read now, because the pointer is empty after the move below.
    const enComponentType type = component->type();
    component->setNodeData(this);
    componentOrder_.insert(componentOrder_.begin() + position, component.get());
    components_.emplace(type, std::move(component));
    if (type == enComponentType::TouchEvent) addTouchEvent();
}

// Gives the component to the caller, detached from this record. What the record built for it, such
// as touch handling, the body or the joints, is undone here; a type that is not held changes
// nothing.
std::unique_ptr<JXAComponent> JXANodeData::removeComponent(enComponentType type) {
    auto removed = takeOwned(components_, type);
    if (!removed) return nullptr;
    std::erase(componentOrder_, removed.get());
    removed->setNodeData(nullptr);
    if (type == enComponentType::TouchEvent) removeTouchEvent();
    if (type == enComponentType::Body) body_.reset();
    if (isJoint(type)) destroyAllJoints(type);
    return removed;
}

void JXANodeData::clearComponents() {
    // The order borrows from the map, so it is emptied first.
    componentOrder_.clear();
    components_.clear();
}

// Values

const JXAComponent::Entry* JXANodeData::findEntry(Attr id, JXAComponent** owner) const {
    // Searches in the order of the map, not of `componentOrder_`; if two components hold the
    // attribute, the first one found counts. `owner` is left untouched when there is none.
    for (const auto& [type, component] : components_) {
        if (const JXAComponent::Entry* entry = component->entry(id)) {
            if (owner) *owner = component.get();
            return entry;
        }
    }
    return nullptr;
}

const JXAValue* JXANodeData::attribute(Attr id, JXAComponent** owner, bool* usesDefault) const {
    const JXAComponent::Entry* entry = findEntry(id, owner);
    const JXAValue* own = entry ? entry->own.get() : nullptr;
    // Also true when there is no default either and the result is null.
    if (usesDefault) *usesDefault = !own;
    return own ? own : defaultValueByAttribute(id);
}

// Returns whether a new value was taken. With an own value, that is overwritten. With only a
// default of 1, setting 5 changes the node and is remembered; setting 5 again returns false, and
// setting 1 counts as a change and clears the memory.
bool JXANodeData::setAttribute(Attr id, const JXAValue& value, bool apply, bool force) {
    JXAComponent* owner = nullptr;
    const JXAComponent::Entry* entry = findEntry(id, &owner);
    JXAValue* own = entry ? entry->own.get() : nullptr;
    const JXAValue* shared = defaultValueByAttribute(id);
    if (!own && !shared) {
        // Nothing here can store or compare the value, so it goes straight to the node and the
        // result is false.
        JXAAttribute::updateAttributeToNode(node_, id, &value, nullptr, false, this);
        return false;
    }
    // Without an own value the node may show something other than the default, so the comparison
    // uses what was last set.
    const JXAValue* current = own ? own : lastSetInsteadOf(id, *shared);
    if (!force && current->compare(&value) == 0) return false;

    if (own) {
        own->copyValueFrom(&value);
        forgetLastSet(id);
    } else {
        rememberLastSet(id, value, *shared);
    }
    if (apply || force) JXAAttribute::updateAttributeToNode(node_, id, own ? own : &value, owner, false, this);
    return true;
}

const JXAValue* JXANodeData::lastSetInsteadOf(Attr id, const JXAValue& shared) const {
    const auto set = lastSet_.find(id);
    return set == lastSet_.end() ? &shared : set->second.get();
}

void JXANodeData::rememberLastSet(Attr id, const JXAValue& value, const JXAValue& shared) {
    // No entry means the default was last set, so the default itself is not stored.
    if (shared.compare(&value) == 0) return forgetLastSet(id);
    std::unique_ptr<JXAValue>& set = lastSet_[id];
    // Values of the same type are overwritten in place; another type needs a new copy.
    if (set && set->type() == value.type()) {
        set->copyValueFrom(&value);
    } else {
        set = value.copy(nullptr);
    }
}

void JXANodeData::forgetLastSet(Attr id) {
    if (!lastSet_.empty()) lastSet_.erase(id);
}

void JXANodeData::addAttribute(enComponentType type, Attr id, const JXAValue& value) {
    // Does nothing if the record has no component of this type.
    if (JXAComponent* holder = component(type)) holder->addValue(id, value, JXAComponent::AddMode::DefaultOnly);
}

void JXANodeData::removeAttribute(Attr id) {
    // More than one component may hold the attribute, so all are asked.
    for (JXAComponent* component : componentOrder_) component->removeValue(id);
}

// Applying

void JXANodeData::applyComponent(JXAComponent& component, bool force) {
    // A member of a group is applied in the name of its group.
    JXAComponent* holder = component.parentGroup() ? component.parentGroup() : &component;
    // By index, because applying one attribute may store another.
    for (size_t i = 0; i < component.attributes().size(); ++i) {
        const JXAComponent::Entry& entry = component.attributes()[i];
        // The node is about to receive the record's value, so what was set before no longer
        // describes it. If it stayed, setting 5 again after the default was applied would look
        // like no change.
        forgetLastSet(entry.id);
        JXAAttribute::updateAttributeToNode(node_, entry.id, entry.value(), holder, force, this);
    }
}

// With kAllPasses the parent link comes first and the layout last, around the components. A single
// pass applies only the components that belong to it. Children follow their parent.
void JXANodeData::updateEngineNodeAll(bool recursive, bool force, int pass) {
    if (pass == kAllPasses) updateEngineNodeParent(false);
    for (JXAComponent* component : componentOrder_) {
        if (pass == kAllPasses || pass == component->pass()) applyComponent(*component, force);
    }
    if (pass == kAllPasses) updateEngineNodeLayout();
    if (!recursive) return;
    for (const auto& child : children_) child->updateEngineNodeAll(true, force, pass);
}

void JXANodeData::applyTree(bool force) {
    // The whole tree gets its bodies before any joint is made, because a joint needs both of its
    // bodies and the second may belong to a later record.
    updateEngineNodeAll(true, force, kBodyPass);
    updateEngineNodeAll(true, force, kJointPass);
}

void JXANodeData::updateEngineNodeAttributes(bool recursive, bool force) {
    for (const auto& [type, component] : components_) {
        for (size_t i = 0; i < component->attributes().size(); ++i) {
            // Looks the attribute up again by id, so one held by two components is applied with
            // the first one's value both times.
            updateEngineNodeAttribute(component->attributes()[i].id, force);
        }
    }
    if (!recursive) return;
    for (const auto& child : children_) child->updateEngineNodeAttributes(true, force);
}

void JXANodeData::updateEngineNodeAttribute(Attr id, bool force) {
    JXAComponent* owner = nullptr;
    const JXAValue* value = attribute(id, &owner);
    // As in applyComponent(), the node now gets the record's own value or the default.
    forgetLastSet(id);
    JXAAttribute::updateAttributeToNode(node_, id, value, owner, force, this);
}

void JXANodeData::updateAttributeFromNode() {
    if (!node_) return;
    for (const auto& [type, component] : components_) component->updateAttributeFromNode(node_);
}

}  // namespace quorrix::JXANIM
