#include "scene/components/JXAGroupComponent.h"

#include <algorithm>
#include <utility>

#include "engine/files/Json.h"
#include "scene/core/JXAData.h"

namespace quorrix::JXANIM {

void JXAGroupComponent::addComponent(std::unique_ptr<JXAComponent> child) {
    if (!child) return;
    child->parentGroup_ = this;
    children_.push_back(std::move(child));
}

void JXAGroupComponent::removeComponent(int index) {
    if (getComponent(index)) children_.erase(children_.begin() + index);
}

JXAComponent* JXAGroupComponent::getComponent(int index) const {
    return index >= 0 && index < std::ssize(children_) ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

int JXAGroupComponent::indexOfComponent(const JXAComponent* component) const {
    const auto found =
        std::ranges::find_if(children_, [component](const auto& child) { return child.get() == component; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void JXAGroupComponent::setCurrent(int index) {
    current_ = std::min(std::max(index, 0), static_cast<int>(children_.size()) - 1);
}

void JXAGroupComponent::setNodeData(JXANodeData* record) {
    JXAComponent::setNodeData(record);
    for (const auto& child : children_) child->setNodeData(record);
}

const JXAComponent::Entries& JXAGroupComponent::attributes() const {
    const JXAComponent* child = getComponent(current_);
    return child ? child->attributes() : JXAComponent::attributes();
}

void JXAGroupComponent::setValue(Attr id, const JXAValue& value) {
    if (JXAComponent* child = getComponent(current_)) {
        child->setValue(id, value);
    } else {
        JXAComponent::setValue(id, value);
    }
}

void JXAGroupComponent::addValue(Attr id, const JXAValue& value) {
    JXAComponent* child = getComponent(current_);
    (child ? child : this)->addValue(id, value, AddMode::DefaultOnly);
}

void JXAGroupComponent::removeValue(Attr id) {
    if (JXAComponent* child = getComponent(current_)) {
        child->removeValue(id);
    } else {
        JXAComponent::removeValue(id);
    }
}

void JXAGroupComponent::copyTo(JXAComponent& target) const {
    JXAComponent::copyTo(target);
    auto* group = dynamic_cast<JXAGroupComponent*>(&target);
    if (!group || group == this) return;
    for (const auto& child : children_) group->addComponent(child->copy(group->nodeData()));
}

void JXAGroupComponent::parseNodeComponent(const rapidjson::Value& json) {
    if (!json.IsArray()) {
        JXAComponent::parseNodeComponent(json);
        return;
    }
    for (const auto& element : json.GetArray()) {
        // Only objects describe a joint; following arrays within arrays would let a file choose our stack depth.
        if (element.IsObject()) addComponent(componentFromJson(type(), element, nodeData()));
    }
}

void JXAGroupComponent::toJson(rapidjson::Value& json, JsonAllocator& allocator) const {
    if (children_.empty()) return;
    json.SetArray();
    for (const auto& child : children_) {
        rapidjson::Value element;
        child->toJson(element, allocator);
        json.PushBack(element, allocator);
    }
}

void JXAGroupComponent::writeToData(JXAData& data) const {
    data.writeCount(children_.size());
    for (const auto& child : children_) child->writeToData(data);
}

std::unique_ptr<JXAComponent> JXAGroupComponent::makeSibling(JXANodeData* record) const {
    return std::make_unique<JXAGroupComponent>(record);
}

}  // namespace quorrix::JXANIM
