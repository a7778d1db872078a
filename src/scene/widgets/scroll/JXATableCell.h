#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace quorrix::JXANIM {

class JXATableView;

/// The node of one row of a table view. It keeps its children when it is used again for another row.
class JXATableCell : public Node {
public:
    explicit JXATableCell(std::string_view key) : key_(key) {}
    /// Lives to the end of the frame unless somebody takes it.
    static JXATableCell* create(std::string_view key);

    /// Cells of one key can stand in for each other.
    const std::string& getKey() const { return key_; }
    /// The table that last laid the cell out, or null.
    JXATableView* tableView() const { return tableView_.get(); }

private:
    friend class JXATableView;

    std::string key_;
    Weak<JXATableView> tableView_;
};

/// The cells that no row is using, by key.
class TableCellPool {
public:
    /// A parked cell, still hidden, or else a new one. It lives at least to the end of the frame.
    JXATableCell* getCellNode(std::string_view key);
    /// Hides the cell and parks it.
    void putCellNode(std::string_view key, JXATableCell* cell);

private:
    std::map<std::string, std::vector<Ptr<JXATableCell>>, std::less<>> parked_;
};

}  // namespace quorrix::JXANIM
