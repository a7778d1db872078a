#include "scene/values/ValueTables.h"

#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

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

void ValueTables::forgetRecord(const JXANodeData* record) {
    std::erase_if(relatedNodes, [record](const auto& link) { return link.second == record; });
}

}  // namespace quorrix::JXANIM
