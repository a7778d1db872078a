#pragma once

#include <memory>
#include <vector>

#include "scene/components/JXAComponent.h"

namespace quorrix::JXANIM {

/// Several components of one kind in one slot, such as the joints of a body. Attributes are those of the current
/// child, or the group's own while the current index names no child.
class JXAGroupComponent : public JXAComponent {
public:
    explicit JXAGroupComponent(JXANodeData* record) : JXAComponent(enComponentType::Group, record) {}

    /// Appends a child; null is ignored.
    void addComponent(std::unique_ptr<JXAComponent> child);
    /// Destroys the child, if there is one at `index`. The current index stays.
    void removeComponent(int index);
    /// Null when there is no child at `index`.
    JXAComponent* getComponent(int index) const;
    /// -1 when `component` is not a child.
    int indexOfComponent(const JXAComponent* component) const;
    const std::vector<std::unique_ptr<JXAComponent>>& children() const { return children_; }

    int current() const { return current_; }
    /// Clamps to the children; -1 without any.
    void setCurrent(int index);

    void setNodeData(JXANodeData* record) override;
    const Entries& attributes() const override;
    void setValue(Attr id, const JXAValue& value) override;
    /// Lists the attribute on the current child. The form that takes a mode acts on the group itself.
    void addValue(Attr id, const JXAValue& value);
    using JXAComponent::addValue;
    void removeValue(Attr id) override;
    /// A target that is a group gets copies of the children too.
    void copyTo(JXAComponent& target) const override;
    /// An array gives one child per element; an object holds the group's own attributes.
    void parseNodeComponent(const rapidjson::Value& json) override;
    void toJson(rapidjson::Value& json, JsonAllocator& allocator) const override;
    void writeToData(JXAData& data) const override;

protected:
    JXAGroupComponent(enComponentType type, JXANodeData* record) : JXAComponent(type, record) {}

private:
    std::unique_ptr<JXAComponent> makeSibling(JXANodeData* record) const override;

    int current_ = 0;
    std::vector<std::unique_ptr<JXAComponent>> children_;
};

}  // namespace quorrix::JXANIM
