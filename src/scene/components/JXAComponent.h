#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <vector>

#include "scene/components/ComponentType.h"
#include "scene/core/JXAObject.h"
#include "scene/values/Attr.h"
#include "scene/values/JXAValue.h"

namespace quorrix {
class Node;
}

namespace quorrix::JXANIM {

class JXAData;
class JXAGroupComponent;
class JXANodeData;
class JXAnimNode;

/// One kind's share of a scene node's properties. It lists every attribute of the kind but holds only the values that
/// the scene sets; the others read the shared defaults, which are handed out as const and never written.
class JXAComponent : public JXAObject {
public:
    using JsonAllocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;

    struct Entry {
        Attr id;
        std::unique_ptr<JXAValue> own;  ///< Null when the attribute reads its default.

        /// The own value, else the default, else null.
        const JXAValue* value() const;
    };
    /// In ascending id.
    using Entries = std::vector<Entry>;

    /// What `addValue` does with its value, besides offering it as the default.
    enum class AddMode { DefaultOnly, KeepCopy, ApplyToNode };

    /// Null for the animation kind, which only the player builds, and for unknown kinds.
    static std::unique_ptr<JXAComponent> createComponetByType(enComponentType type, JXANodeData* record);
    /// As `createComponetByType`, filled from JSON; null for the plain group too.
    static std::unique_ptr<JXAComponent> componentFromJson(enComponentType type, const rapidjson::Value& json,
                                                           JXANodeData* record);
    /// Adds every component of a node's "components" object to the record.
    static void JsonToComponents(const rapidjson::Value& json, JXANodeData* record);
    /// Reads one component record. Null for a kind that the factory does not make (its record is consumed) and when the
    /// stream has failed.
    static std::unique_ptr<JXAComponent> createFromData(JXAData& data, JXANodeData* record);

    enComponentType type() const { return type_; }
    /// When a freshly read tree applies this component: joints in pass 1, after every body exists, all else in pass 0.
    int pass() const { return isJoint(type_) ? 1 : 0; }
    JXANodeData* nodeData() const { return nodeData_; }
    virtual void setNodeData(JXANodeData* record) { nodeData_ = record; }
    JXAGroupComponent* parentGroup() const { return parentGroup_; }

    virtual const Entries& attributes() const { return entries_; }
    /// The entry for `id` among `attributes()`, or null.
    const Entry* entry(Attr id) const;
    /// The own value, else the default, else null.
    const JXAValue* value(Attr id) const;
    /// Copies the payload into the own value; an attribute that read its default gets an own value.
    virtual void setValue(Attr id, const JXAValue& value);
    /// Lists the attribute, dropping an own value it had, and makes `value` its default if it has none.
    void addValue(Attr id, const JXAValue& value, AddMode mode);
    virtual void removeValue(Attr id);

    /// A component of the same kind for `record`, with copies of the own values.
    std::unique_ptr<JXAComponent> copy(JXANodeData* record) const;
    /// Gives `target` copies of the own values.
    virtual void copyTo(JXAComponent& target) const;

    /// Reads an object that maps decimal attribute ids to values.
    virtual void parseNodeComponent(const rapidjson::Value& json);
    /// Refreshes the own values from the engine node's current properties.
    void updateAttributeFromNode(Node* node);

    // The game only reads scenes: attributes have no written form, and nothing is pushed back to an editor.
    virtual void toJson(rapidjson::Value& /*json*/, JsonAllocator& /*allocator*/) const {}
    virtual void writeToData(JXAData& /*data*/) const {}
    void updateNodeDataAttributes() {}
    void setAttributesComponent(JXAComponent* /*component*/) {}

protected:
    JXAComponent(enComponentType type, JXANodeData* record);

private:
    friend class JXAGroupComponent;

    static std::unique_ptr<JXAComponent> readRecord(JXAData& data, JXANodeData* record, int depth);

    /// A fresh component of this one's class.
    virtual std::unique_ptr<JXAComponent> makeSibling(JXANodeData* record) const = 0;
    JXAnimNode* player() const;
    Entry& findOrAddEntry(Attr id);
    void adopt(Attr id, std::unique_ptr<JXAValue> value);

    enComponentType type_;
    JXANodeData* nodeData_;
    JXAGroupComponent* parentGroup_ = nullptr;
    Entries entries_;
};

}  // namespace quorrix::JXANIM
