#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/InputListener.h"
#include "engine/files/Json.h"
#include "engine/nodes/Node.h"
#include "scene/components/JXAComponent.h"
#include "scene/core/JXANodeType.h"
#include "scene/core/JXAObject.h"
#include "scene/core/records/Layout.h"
#include "scene/physics/Handles.h"
#include "scene/values/Attr.h"

namespace quorrix::JXANIM {

class JXAData;
class JXAValue;
class JXAnimNode;

/// The record of one scene node: its place in the tree, the engine node that shows it, and the components that hold
/// its properties by attribute id. The other node types are in "records/NodeKinds.h".
class JXANodeData : public JXAObject {
public:
    using Components = std::map<enComponentType, std::unique_ptr<JXAComponent>>;

    /// Applies the components of every pass, and the parent link and layout with them.
    static constexpr int kAllPasses = -1;
    /// The parent id that scene files give their root.
    static constexpr int kNoParent = -1;

    /// `node` may be the player itself (the root record); either may be null. A record must not outlive its player.
    JXANodeData(JXAnimNode* player, Node* node);
    ~JXANodeData() override;
    JXANodeData(const JXANodeData&) = delete;
    JXANodeData& operator=(const JXANodeData&) = delete;

    /// A record with a new engine node and a name, derived from `name`, that is free in `player`.
    static std::unique_ptr<JXANodeData> createNodeData(std::string_view name, JXAnimNode* player);
    /// A copy of the subtree for `player`, under names that are free there. Ids are not copied.
    std::unique_ptr<JXANodeData> copy(JXAnimNode* player) const;
    /// The same, into an existing record.
    void copy(JXAnimNode* player, JXANodeData& target) const;

    virtual enNodeType type() const { return enNodeType::Node; }
    JXAnimNode* player() const { return player_; }
    Node* node() const { return node_; }
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& name() const { return name_; }
    /// Also enters the record in its player under the name.
    void setName(std::string_view name);
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool isFrozen() const { return frozen_; }

    // Scene files

    /// Reads a record with its subtree; null, with the stream failed, when it is damaged.
    static std::unique_ptr<JXANodeData> createNodeDataFromData(JXAData& data, JXAnimNode* player);
    /// Reads and applies the flat "nodes" array; null when it holds no sound tree.
    static std::unique_ptr<JXANodeData> createNodeDataFromJson(const JsonValue& nodes, JXAnimNode* player);
    /// Reads the id, name and components of one entry of that array.
    void parseNodeData(const JsonValue& entry);
    void writeToData(JXAData& data) const;
    /// Appends the entries of the subtree to the array, parents first.
    void toJson(JsonValue& nodes, JsonAllocator& allocator) const;

    // Tree

    JXANodeData* parent() const { return parent_; }
    const std::vector<std::unique_ptr<JXANodeData>>& children() const { return children_; }
    JXANodeData* addChild(std::unique_ptr<JXANodeData> child);
    /// An index beyond the count places the child before the last one.
    JXANodeData* insertChild(int index, std::unique_ptr<JXANodeData> child);
    /// These two move a record here from its parent. False for a record without a parent or above this one.
    bool addChild(JXANodeData& child);
    bool insertChild(int index, JXANodeData& child);
    /// Hands the child back, with its engine node detached; dropping the result destroys it. Null for a stranger.
    std::unique_ptr<JXANodeData> removeChild(JXANodeData* child, bool destroyBody = false);
    /// Destroys this record. Nothing happens to one without a parent.
    void removeFromParent();
    int indexOfChild(const JXANodeData* child) const;

    // Components, at most one of each type

    /// Replaces a component of the same type.
    bool addComponent(std::unique_ptr<JXAComponent> component);
    /// False when the type is already held; the caller then keeps the component.
    bool insertComponent(std::unique_ptr<JXAComponent>&& component, int index);
    /// Hands the component back; dropping the result destroys it. Null when the type is not held.
    std::unique_ptr<JXAComponent> removeComponent(enComponentType type);
    void clearComponents();
    JXAComponent* component(enComponentType type) const;
    bool isExistComponent(enComponentType type) const { return components_.contains(type); }
    const Components& components() const { return components_; }
    /// The same components in the order they were added, which is the order they are applied in.
    const std::vector<JXAComponent*>& componentOrder() const { return componentOrder_; }

    // Attributes

    /// The value in the first component that declares `id`, else the shared default, else null.
    const JXAValue* attribute(Attr id, JXAComponent** owner = nullptr, bool* usesDefault = nullptr) const;
    /// Stores `value` where the record has a value of its own and applies it. Answers whether it counted as a change:
    /// whether it differs from the value held, or, for an attribute without one, from the value last set on it.
    bool setAttribute(Attr id, const JXAValue& value, bool apply = true, bool force = false);
    void addAttribute(enComponentType type, Attr id, const JXAValue& value);
    void removeAttribute(Attr id);

    // The engine node

    /// Applies the components of one pass, or with `kAllPasses` everything.
    void updateEngineNodeAll(bool recursive, bool force, int pass);
    /// Applies the whole subtree: joints in a second pass, so that every body they name exists.
    void applyTree(bool force);
    void updateEngineNodeAttributes(bool recursive, bool force);
    void updateEngineNodeAttribute(Attr id, bool force);
    /// Reads the engine node's properties back into the record's own values.
    void updateAttributeFromNode();
    /// Places the engine node under the parent record's, or makes it the parent's stencil.
    void updateEngineNodeParent(bool force);
    /// The stencil half of that; answers whether it placed the node.
    bool updateClippingNodeParent(bool force);
    /// An independent record keeps its place in the tree while its engine node is detached.
    void setIndepent(bool independent);
    bool isIndepent() const { return independent_; }

    // Layout

    /// Follows the parent's size as the layout component says.
    void updateEngineNodeLayout();
    void updateTransformByLayout(const LayoutRule& rule);
    /// Takes the node's present geometry as the layout's reference.
    void updateLayoutAttributesFromNode();

    // Touch

    /// Installs the touch listener, once.
    void addTouchEvent();
    void removeTouchEvent();
    TouchListener* getTouchListener() const { return touchListener_.get(); }
    void setTouchTag(std::string tag) { touchTag_ = std::move(tag); }
    const std::string& touchTag() const { return touchTag_; }
    /// Plays the animation that touch attribute `id` names on the scene nested in `node`.
    void playAnimationIfIsAnimNodeContainer(Node* node, Attr id);

    // Physics

    b2Body* getb2Body() const { return body_.get(); }
    /// Destroys the body held so far, and every joint to or from it.
    void setb2Body(OwnedBody body) { body_ = std::move(body); }
    /// Counts a joint of the player's world among the record's joints of that kind, for as long as it exists.
    void setJoint(enComponentType type, b2Joint* joint);
    int getJointCount(enComponentType type) const;
    void destroyAllJoints(enComponentType type);
    /// Those of every kind, in the whole subtree.
    void destroyAllJoints();

private:
    struct JointEntry {
        enComponentType type;
        WeakJoint joint;

        bool operator==(const JointEntry&) const = default;
    };

    b2World* world() const;
    const JXAComponent::Entry* findEntry(Attr id, JXAComponent** owner) const;
    JXANodeData* placeChild(size_t position, std::unique_ptr<JXANodeData> child);
    void holdComponent(std::unique_ptr<JXAComponent> component, size_t position);
    void applyComponent(JXAComponent& component, bool force);
    const JXAValue* lastSetInsteadOf(Attr id, const JXAValue& shared) const;
    void rememberLastSet(Attr id, const JXAValue& value, const JXAValue& shared);
    void forgetLastSet(Attr id);
    bool isStencilOfParent() const;
    void leaveStencilRole();
    Attr sizeAttribute() const;

    bool touchBegan(Touch* touch, Event* event);
    void touchMoved(Touch* touch, Event* event);
    void touchEnded(Event* event);
    void playTouchAnimation(Attr id);

    JXAnimNode* player_;
    Node* node_;
    /// Holds `node_`, unless that is the player, which owns this record.
    Ptr<Node> ownedNode_;
    JXANodeData* parent_ = nullptr;
    /// The parent under which the engine node was last placed.
    JXANodeData* appliedParent_ = nullptr;
    std::vector<std::unique_ptr<JXANodeData>> children_;
    Components components_;
    std::vector<JXAComponent*> componentOrder_;
    std::string name_;
    int id_ = 0;
    /// What was last set on attributes that hold no value of their own, where it differs from the shared default,
    /// which is never written. It stands in for the held value when a change is measured, and goes once the record
    /// applies what it holds.
    std::map<Attr, std::unique_ptr<JXAValue>> lastSet_;
    bool independent_ = false;
    bool frozen_ = false;

    OwnedBody body_;
    std::vector<JointEntry> joints_;

    Ptr<TouchListener> touchListener_;
    std::string touchTag_;
    Vec2 touchStart_{};
    bool touchMoved_ = false;
};

}  // namespace quorrix::JXANIM
