/*
 * Creates table cells and keeps the unused ones by key, so that a cell put back is handed out
 * again before a new one is made.
 */
#include "scene/widgets/scroll/JXATableCell.h"

#include <algorithm>

namespace quorrix::JXANIM {

JXATableCell* JXATableCell::create(std::string_view key) { return autorelease(make<JXATableCell>(key)); }

JXATableCell* TableCellPool::getCellNode(std::string_view key) {
    const auto entry = parked_.find(key);
    if (entry == parked_.end() || entry->second.empty()) return JXATableCell::create(key);

    std::vector<Ptr<JXATableCell>>& cells = entry->second;
    // Comes before the erase, which drops the pool's own reference and could otherwise destroy the
    // cell.
    JXATableCell* cell = autorelease(cells.front());
    cells.erase(cells.begin());
    return cell;
}

void TableCellPool::putCellNode(std::string_view key, JXATableCell* cell) {
    if (!cell) return;
    cell->setVisible(false);
    std::vector<Ptr<JXATableCell>>& cells = parked_[std::string(key)];
    // A cell parked twice would be handed out to two rows.
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.emplace_back(cell);
}

}  // namespace quorrix::JXANIM
