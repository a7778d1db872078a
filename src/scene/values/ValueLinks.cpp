// The operations of JXAValue that go through a player's side tables.

#include <unordered_map>

#include "scene/core/JXAnimNode.h"
#include "scene/values/JXAValue.h"
#include "scene/values/ValueTables.h"

namespace quorrix::JXANIM {
namespace {

// A pointer to a member of ValueTables picks the table, so one pair of functions serves all four
// tables of plain pointers.
template <typename Target>
using LinkTable = std::unordered_map<int, Target*> ValueTables::*;

// Null means either that there is no player or that the value has no entry; the caller cannot tell
// which.
template <typename Target>
Target* findLink(const JXAnimNode* player, LinkTable<Target> table, int id) {
    if (!player) return nullptr;
    const auto& links = player->valueTables().*table;
    const auto link = links.find(id);
    return link == links.end() ? nullptr : link->second;
}

// A null target erases the entry, so these setters never store a null. The table does not own the
// target, which must be dropped through the forget functions of ValueTables before it is
// destroyed.
template <typename Target>
void setLink(JXAnimNode* player, LinkTable<Target> table, int id, Target* target) {
    if (!player) return;
    auto& links = player->valueTables().*table;
    if (target) {
        links[id] = target;
    } else {
        links.erase(id);
    }
}

}  // namespace

void JXAValue::setCurve(JXABeziers* curve, JXAnimNode* player) { setLink(player, &ValueTables::curves, id_, curve); }

JXABeziers* JXAValue::curve(const JXAnimNode* player) const { return findLink(player, &ValueTables::curves, id_); }

void JXAValue::setRelateNode(JXANodeData* record, JXAnimNode* player) {
    setLink(player, &ValueTables::relatedNodes, id_, record);
}

JXANodeData* JXAValue::getRelateNode(const JXAnimNode* player) const {
    return findLink(player, &ValueTables::relatedNodes, id_);
}

void JXAValue::setVariable(JXADataVariable* variable, JXAnimNode* player) {
    setLink(player, &ValueTables::variables, id_, variable);
}

JXADataVariable* JXAValue::getVariable(const JXAnimNode* player) const {
    return findLink(player, &ValueTables::variables, id_);
}

void JXAValue::setUserData(JXAValue* substitute, JXAnimNode* player) {
    setLink(player, &ValueTables::substitutes, id_, substitute);
}

JXAValue* JXAValue::getUserData(const JXAnimNode* player) const {
    return findLink(player, &ValueTables::substitutes, id_);
}

void JXAValue::setOriginValue(const JXAValue* origin, JXAnimNode* player) {
    if (!player) return;
    auto& origins = player->valueTables().origins;
    if (origin) {
        // The table owns a copy of the payload, so later changes to the value do not reach its
        // origin. The copy is made before the old entry is freed, so origin may even be that
        // entry.
        origins[id_] = origin->copyPayload();
    } else {
        origins.erase(id_);
    }
}

const JXAValue* JXAValue::originValue(const JXAnimNode* player) const {
    if (!player) return nullptr;
    const auto& origins = player->valueTables().origins;
    const auto origin = origins.find(id_);
    // The pointer belongs to the table and dangles once the origin is replaced, erased or cleared.
    return origin == origins.end() ? nullptr : origin->second.get();
}

void JXAValue::setUniformLocation(int location, JXAnimNode* player) {
    if (!player) return;
    auto& locations = player->valueTables().uniformLocations;
    // The marker for no location is never stored; a missing entry reads back as that same marker.
    if (location == kNoUniformLocation) {
        locations.erase(id_);
    } else {
        locations[id_] = location;
    }
}

int JXAValue::uniformLocation(const JXAnimNode* player) const {
    if (!player) return kNoUniformLocation;
    const auto& locations = player->valueTables().uniformLocations;
    const auto location = locations.find(id_);
    return location == locations.end() ? kNoUniformLocation : location->second;
}

// The links are filed under the twin's own id. The substitute is carried over too, but not the
// origin, while copyFrom does the reverse.
std::unique_ptr<JXAValue> JXAValue::copy(JXAnimNode* player) const {
    auto twin = copyPayload();
    twin->copyLinksFrom(*this, player);
    twin->setUserData(getUserData(player), player);
    return twin;
}

void JXAValue::copyFrom(const JXAValue* source, JXAnimNode* player) {
    if (!source) return;
    // The payload changes only if both values are of one kind, but the links are copied either
    // way.
    copyValueFrom(source);
    copyLinksFrom(*source, player);
    // A source without an origin leaves the present origin in place, unlike the links above, which
    // are removed when the source lacks them.
    if (const JXAValue* origin = source->originValue(player)) setOriginValue(origin, player);
}

// A link that the source lacks reads as null, or as no location, and setting that erases the entry
// here. Afterwards these four links match those of the source, and without a player nothing
// happens.
void JXAValue::copyLinksFrom(const JXAValue& source, JXAnimNode* player) {
    setUniformLocation(source.uniformLocation(player), player);
    setCurve(source.curve(player), player);
    setRelateNode(source.getRelateNode(player), player);
    setVariable(source.getVariable(player), player);
}

}  // namespace quorrix::JXANIM
