// Node records in the binary and the JSON form of a scene.

#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/records/NodeKinds.h"

namespace quorrix::JXANIM {
namespace {

/// Trees are walked by recursion everywhere, so a file must not choose the depth of the stack.
constexpr int kMaxDepth = 64;

/// A named record that the player's delegate had the chance to supply the engine node of. Null for an unknown type.
std::unique_ptr<JXANodeData> makeReadRecord(enNodeType type, const std::string& name, int parentId,
                                            JXAnimNode& player) {
    Node* offered = player.getDelegate() ? player.getDelegate()->createSubclassNode(&player, name) : nullptr;
    // One engine node belongs to one record. An offer that is the player, or that a record already
    // holds, is dropped, and makeNodeData constructs a node instead.
    if (offered == &player || player.getNodeDataByNodePtr(offered)) offered = nullptr;

    // A plain node without a parent stands for the player, whatever the delegate offered. A
    // parentless record of another type gets a node of its own.
    const bool isPlayerItself = type == enNodeType::Node && parentId == JXANodeData::kNoParent;
    auto record = makeNodeData(type, &player, isPlayerItself ? &player : offered);
    if (record) record->setName(name);
    return record;
}

int parentIdOf(const JXANodeData& record) { return record.parent() ? record.parent()->id() : JXANodeData::kNoParent; }

// Reads the fields in exactly the order in which writeToData writes them. The nesting of the data
// decides the place in the tree; the parent id serves only to recognise the record that stands for
// the player.
std::unique_ptr<JXANodeData> readRecord(JXAData& data, JXAnimNode& player, int depth) {
    const auto type = static_cast<enNodeType>(data.readInt());
    const std::string name = data.readString();
    const int parentId = data.readInt();
    const int id = data.readInt();
    // The root has depth 0, so a record at depth 64 is still read and one at 65 fails.
    if (depth > kMaxDepth) data.fail("its nodes are nested too deeply");
    if (data.failed()) return nullptr;

    auto record = makeReadRecord(type, name, parentId, player);
    if (!record) data.fail("a node is of an unknown kind");
    // A nested record that names no parent would be given the player as its node, and attaching it
    // would put the player beneath itself.
    if (record && depth > 0 && record->node() == &player) data.fail("a node is its own parent");
    if (data.failed()) return nullptr;
    record->setId(id);
    player.records().enterId(*record);

    // The count comes from the data, so the loop also ends at the first failure instead of running
    // through a huge count.
    for (int left = data.readCount(); left > 0 && !data.failed(); --left) {
        record->addComponent(JXAComponent::createFromData(data, record.get()));
    }
    for (int left = data.readCount(); left > 0 && !data.failed(); --left) {
        // A child that failed comes back as null, which placeChild ignores; the loop then stops
        // because the data has failed.
        record->addChild(readRecord(data, player, depth + 1));
    }
    // On failure the record is destroyed here along with the children it already has, and their
    // destructors take them out of the player's index.
    return data.failed() ? nullptr : std::move(record);
}

// Counts the records from `parent` up to the root, which equals the depth the child would get:
// under the root that is 1. The limit is thus the same as in readRecord. An entry that names its
// own id as parent finds itself, hence the comparison of the two.
bool canAdopt(const JXANodeData& parent, const JXANodeData& child) {
    int depth = 0;
    for (const JXANodeData* above = &parent; above; above = above->parent()) ++depth;
    return depth <= kMaxDepth && &parent != &child && child.node() != child.player();
}

}  // namespace

// `player` must not be null, as it is dereferenced at once.
std::unique_ptr<JXANodeData> JXANodeData::createNodeDataFromData(JXAData& data, JXAnimNode* player) {
    return readRecord(data, *player, 0);
}

void JXANodeData::writeToData(JXAData& data) const {
    data.writeInt(static_cast<int>(type()));
    data.writeString(name_);
    data.writeInt(parentIdOf(*this));
    data.writeInt(id_);
    data.writeCount(componentOrder_.size());
    for (const JXAComponent* component : componentOrder_) component->writeToData(data);
    data.writeCount(children_.size());
    for (const auto& child : children_) child->writeToData(data);
}

// Builds the tree from a flat list in which a parent must come before its children, because a
// parent is looked up among the ids entered so far. With ids 1 and 2, where 2 has pid 1, the first
// waits in `parentless` and the second goes straight beneath it.
std::unique_ptr<JXANodeData> JXANodeData::createNodeDataFromJson(const JsonValue& nodes, JXAnimNode* player) {
    // Every record without a parent stays until the end, since later entries may name it; the last one is the root.
    std::vector<std::unique_ptr<JXANodeData>> parentless;
    for (const JsonValue& entry : json::elements(nodes)) {
        const enNodeType type = JXAUtils::strToNodeType(json::textAt(entry, "type").value_or(""));
        // An unknown type costs only its own entry here, whereas in the binary form it fails the
        // whole read.
        if (type == enNodeType::Unknown) continue;
        const auto parentId = json::intAt(entry, "pid");
        const std::string name(json::textAt(entry, "name").value_or(""));
        auto record = makeReadRecord(type, name, parentId.value_or(kNoParent), *player);
        record->parseNodeData(entry);

        JXANodeData* parent = parentId ? player->getNodeDataById(*parentId) : nullptr;
        if (!parent) {
            parentless.push_back(std::move(record));
        } else if (canAdopt(*parent, *record)) {
            parent->addChild(std::move(record));
        } else {
            // Gives up the whole tree; the records read so far are destroyed with `parentless`.
            return nullptr;
        }
    }
    if (parentless.empty()) return nullptr;

    // The root is moved out first, so that clearing the list destroys only the other parentless
    // records, before the tree is applied.
    auto root = std::move(parentless.back());
    parentless.clear();
    root->applyTree(true);
    return root;
}

// Enters the id at once, since createNodeDataFromJson looks for parents right after this call. An
// entry without an id or a name keeps what the record has.
void JXANodeData::parseNodeData(const JsonValue& entry) {
    if (const auto id = json::intAt(entry, "id")) {
        id_ = *id;
        if (player_) player_->records().enterId(*this);
    }
    if (const auto name = json::textAt(entry, "name")) setName(*name);
    JXAComponent::JsonToComponents(json::member(entry, "components"), this);
}

// Appends this record before its children, which gives the order that createNodeDataFromJson
// needs. The hierarchy survives only in the `pid` of each entry.
void JXANodeData::toJson(JsonValue& nodes, JsonAllocator& allocator) const {
    JsonValue components(rapidjson::kObjectType);
    for (const JXAComponent* component : componentOrder_) {
        const char* typeName = JXAUtils::componentToStr(component->type());
        // A component type that has no name in JSON is left out.
        if (!typeName) continue;
        JsonValue written(rapidjson::kObjectType);
        component->toJson(written, allocator);
        json::add(components, typeName, std::move(written), allocator);
    }

    JsonValue entry;
    json::add(entry, "type", json::makeText(JXAUtils::nodeTypeToStr(type()), allocator), allocator);
    json::add(entry, "name", json::makeText(name_, allocator), allocator);
    json::add(entry, "pid", JsonValue(parentIdOf(*this)), allocator);
    json::add(entry, "id", JsonValue(id_), allocator);
    json::add(entry, "components", std::move(components), allocator);
    if (!nodes.IsArray()) nodes.SetArray();
    nodes.PushBack(entry, allocator);
    for (const auto& child : children_) child->toJson(nodes, allocator);
}

}  // namespace quorrix::JXANIM
