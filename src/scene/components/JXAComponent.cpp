/*
 * Stores a component's attributes as a list of entries sorted by id, where an entry without a
 * value of its own stands for the shared default. The constructor registers the kind's defaults
 * and lays out the entries; setters and readers then find or insert entries by bisection, and
 * copies rebuild the same list in another record.
 */
#include "scene/components/JXAComponent.h"

#include <algorithm>
#include <utility>

#include "scene/attributes/JXAAttribute.h"
#include "scene/components/AttributeTable.h"
#include "scene/components/Defaults.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

/// The entry for `id`, or the place where it belongs.
template <typename Entries>
auto placeOf(Entries& entries, Attr id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const JXAComponent::Entry& entry, Attr wanted) { return entry.id < wanted; });
}

}  // namespace

const JXAValue* JXAComponent::Entry::value() const { return own ? own.get() : defaultValueByAttribute(id); }

JXAComponent::JXAComponent(enComponentType type, JXANodeData* record) : type_(type), nodeData_(record) {
    registerDefaults(type);
    const auto attributes = attributesOf(type);
    entries_.reserve(attributes.size());
    for (const AttributeInfo& attribute : attributes) {
        // The rows are already in ascending id, so appending them keeps the list sorted.
        if (attribute.presence == AttributeInfo::Presence::Always) entries_.push_back({attribute.id, nullptr});
    }
}

const JXAComponent::Entry* JXAComponent::entry(Attr id) const {
    const Entries& entries = attributes();
    const auto place = placeOf(entries, id);
    return place != entries.end() && place->id == id ? &*place : nullptr;
}

// An id without an entry still answers with its default if one is registered, so a result does not
// prove that the component lists the attribute; entry tells that.
const JXAValue* JXAComponent::value(Attr id) const {
    const Entry* found = entry(id);
    return found ? found->value() : defaultValueByAttribute(id);
}

void JXAComponent::setValue(Attr id, const JXAValue& value) {
    // Passing back the very object in use changes nothing. For the shared default this also keeps
    // the entry from gaining a copy of its own.
    if (this->value(id) == &value) return;
    auto& own = findOrAddEntry(id).own;
    if (own) {
        own->copyValueFrom(&value);
    } else {
        own = value.copy(player());
    }
}

void JXAComponent::addValue(Attr id, const JXAValue& value, AddMode mode) {
    // Comes first so that an entry left without its own value has a default to fall back on, even
    // for an id that had none.
    setDefaultValueByAttribute(id, value, player());
    // `value` may be the very one that the entry gives up, so that lives until we are done.
    const auto previous =
        std::exchange(findOrAddEntry(id).own, mode == AddMode::KeepCopy ? value.copy(player()) : nullptr);
    if (mode == AddMode::ApplyToNode && nodeData_) {
        JXAAttribute::updateAttributeToNode(nodeData_->node(), id, &value, this, true, nodeData_);
    }
}

void JXAComponent::removeValue(Attr id) {
    // Drops the entry itself, not just its value, though value still falls back to the default
    // afterwards.
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

std::unique_ptr<JXAComponent> JXAComponent::copy(JXANodeData* record) const {
    auto twin = makeSibling(record);
    copyTo(*twin);
    return twin;
}

void JXAComponent::copyTo(JXAComponent& target) const {
    // Entries without an own value clear the target's, so the twin follows the default too.
    // Entries that only the target has are left alone.
    for (const auto& [id, own] : entries_) target.findOrAddEntry(id).own = own ? own->copy(target.player()) : nullptr;
}

void JXAComponent::updateAttributeFromNode(Node* node) {
    // Passes the entry's own value, which is null where the default applies.
    for (const auto& [id, own] : attributes()) JXAAttribute::updateAttributeFromNode(node, id, own.get(), this);
}

JXAnimNode* JXAComponent::player() const { return nodeData_ ? nodeData_->player() : nullptr; }

JXAComponent::Entry& JXAComponent::findOrAddEntry(Attr id) {
    const auto place = placeOf(entries_, id);
    // Inserting at the found place keeps the order that bisection needs. The reference holds only
    // until the next insertion or removal.
    return place != entries_.end() && place->id == id ? *place : *entries_.insert(place, {id, nullptr});
}

// Takes ownership on the first value for an id; a repeated id updates the existing value instead.
void JXAComponent::adopt(Attr id, std::unique_ptr<JXAValue> value) {
    auto& own = findOrAddEntry(id).own;
    if (own) {
        own->copyFrom(value.get(), player());
    } else {
        own = std::move(value);
    }
}

}  // namespace quorrix::JXANIM
