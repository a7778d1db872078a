#pragma once

#include <memory>
#include <unordered_map>

namespace quorrix::JXANIM {

class JXABeziers;
class JXADataVariable;
class JXANodeData;
class JXAValue;

/// What a scene attaches to its values, keyed by value id. Each player owns one set, so that a value itself is only an
/// id and a payload. `JXAValue` reads and writes the entries.
struct ValueTables {
    ValueTables();
    ~ValueTables();

    void clear();

    // Each drops the links to an object that is about to be destroyed.
    void forgetRecord(const JXANodeData* record);
    void forgetCurve(const JXABeziers* curve);
    void forgetVariable(const JXADataVariable* variable);
    void forgetSubstitute(const JXAValue* substitute);

    std::unordered_map<int, JXABeziers*> curves;
    std::unordered_map<int, JXANodeData*> relatedNodes;
    std::unordered_map<int, JXADataVariable*> variables;
    std::unordered_map<int, std::unique_ptr<JXAValue>> origins;
    std::unordered_map<int, JXAValue*> substitutes;
    std::unordered_map<int, int> uniformLocations;
};

}  // namespace quorrix::JXANIM
