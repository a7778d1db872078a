/*
 * Keeps one shared default value per attribute id, filled kind by kind as components are built, so
 * that components need to store only what differs. The first value registered for an id stays.
 */
#include "scene/components/Defaults.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Immortal.h"
#include "scene/components/AttributeTable.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {
namespace {

// Values are held by pointer, so the addresses handed out survive a rehash when more ids are
// added.
Immortal<std::unordered_map<Attr, std::unique_ptr<const JXAValue>>> g_defaultValueByAttribute;
Immortal<std::unordered_set<enComponentType>> g_registeredKinds;

}  // namespace

const JXAValue* defaultValueByAttribute(Attr id) {
    const auto found = g_defaultValueByAttribute->find(id);
    return found == g_defaultValueByAttribute->end() ? nullptr : found->second.get();
}

void setDefaultValueByAttribute(Attr id, const JXAValue& value, JXAnimNode* player) {
    if (!g_defaultValueByAttribute->contains(id)) g_defaultValueByAttribute->emplace(id, value.copy(player));
}

void registerDefaults(enComponentType type) {
    // Constructors call this for each component; only the first of a kind gets past here.
    if (!g_registeredKinds->insert(type).second) return;
    for (const AttributeInfo& attribute : attributesOf(type)) {
        // A WhenStored payload is no real default, so it must not be registered as one.
        if (attribute.presence == AttributeInfo::Presence::Always) {
            g_defaultValueByAttribute->try_emplace(attribute.id, attribute.makeValue());
        }
    }
}

}  // namespace quorrix::JXANIM
