#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quorrix {
class Node;
}

namespace quorrix::JXANIM {

class JXANodeData;

/// A player's node records by engine node, id and name. The record entered last under a key wins.
class RecordIndex {
public:
    void enterNode(JXANodeData& record);
    void enterId(JXANodeData& record);
    /// A renamed record stays reachable under its old name too.
    void enterName(JXANodeData& record);

    JXANodeData* byNode(const Node* node) const;
    JXANodeData* byId(int id) const;
    JXANodeData* byName(std::string_view name) const;
    const std::map<const Node*, JXANodeData*>& allByNode() const { return byNode_; }

    void forgetNode(const JXANodeData& record);
    void forget(const JXANodeData& record);
    /// Ids only mean something within the file being read.
    void clearIds() { byId_.clear(); }
    void clear();

private:
    std::map<const Node*, JXANodeData*> byNode_;
    std::map<int, JXANodeData*> byId_;
    std::map<std::string, JXANodeData*, std::less<>> byName_;
};

}  // namespace quorrix::JXANIM
