/*
 * Looks up records through three separate maps, by engine node, id and name. The maps hold plain
 * pointers and own nothing, so a record must be forgotten before it is destroyed. Entering a key
 * again replaces its record, and forgetting therefore checks who holds the key now.
 */
#include "scene/core/records/RecordIndex.h"

#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

template <typename Map, typename Key>
JXANodeData* find(const Map& records, const Key& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second;
}

}  // namespace

void RecordIndex::enterNode(JXANodeData& record) {
    if (record.node()) byNode_[record.node()] = &record;
}

void RecordIndex::enterId(JXANodeData& record) { byId_[record.id()] = &record; }
void RecordIndex::enterName(JXANodeData& record) { byName_[record.name()] = &record; }

JXANodeData* RecordIndex::byNode(const Node* node) const { return find(byNode_, node); }
JXANodeData* RecordIndex::byId(int id) const { return find(byId_, id); }
JXANodeData* RecordIndex::byName(std::string_view name) const { return find(byName_, name); }

void RecordIndex::forgetNode(const JXANodeData& record) {
    // The node may have passed to another record since, whose entry must stay.
    if (byNode(record.node()) == &record) byNode_.erase(record.node());
}

// Searches ids and names by record instead of by key, because a renamed record can stand under
// several names.
void RecordIndex::forget(const JXANodeData& record) {
    const auto isRecord = [&record](const auto& entry) { return entry.second == &record; };
    forgetNode(record);
    std::erase_if(byId_, isRecord);
    std::erase_if(byName_, isRecord);
}

void RecordIndex::clear() {
    byNode_.clear();
    byId_.clear();
    byName_.clear();
}

}  // namespace quorrix::JXANIM
