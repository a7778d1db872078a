/*
 * Empties a player's side tables, wholly or for one object about to be destroyed. Origins are
 * owned and die with their entries; the other pointers are borrowed.
 */
#include "scene/values/ValueTables.h"

#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {
namespace {

template <typename Target>
void dropLinksTo(const Target* target, std::unordered_map<int, Target*>& links) {
    // The tables are keyed by value, not by target, so the whole table is searched; several values
    // may share one target.
    std::erase_if(links, [target](const auto& link) { return link.second == target; });
}

}  // namespace

// Defined here because destroying origins needs the full JXAValue, which the header only declares.
ValueTables::ValueTables() = default;
ValueTables::~ValueTables() = default;

void ValueTables::clear() {
    curves.clear();
    relatedNodes.clear();
    variables.clear();
    origins.clear();
    substitutes.clear();
    uniformLocations.clear();
}

void ValueTables::forgetRecord(const JXANodeData* record) { dropLinksTo(record, relatedNodes); }
void ValueTables::forgetCurve(const JXABeziers* curve) { dropLinksTo(curve, curves); }
void ValueTables::forgetVariable(const JXADataVariable* variable) { dropLinksTo(variable, variables); }
void ValueTables::forgetSubstitute(const JXAValue* substitute) { dropLinksTo(substitute, substitutes); }

}  // namespace quorrix::JXANIM
