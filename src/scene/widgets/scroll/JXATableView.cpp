/*
 * Stacks the rows from the top down inside `listNode_`, whose own coordinates grow upwards, and
 * gives a cell only to the rows that touch the view. `onContainerScrolled` is the one layout pass:
 * it sizes the list, then shows or parks each row. Heights stay in `rowHeights_` and cells in
 * `visibleCells_` between passes, so a scroll asks the delegate for heights and cells only where
 * one is missing. `refresh` empties both and runs the pass again.
 */
#include "scene/widgets/scroll/JXATableView.h"

#include "engine/actions/Actions.h"

namespace quorrix::JXANIM {
namespace {

/// Both the seconds that a slide takes and the rate of its easing grow by this much with each row.
constexpr float kSlidePerRow = 0.2f;

}  // namespace

JXATableView::JXATableView(bool clipping) : JXAScrollView(clipping), listNode_(make<Node>()) { setDelegate(this); }

JXATableView* JXATableView::create(bool clipping) { return autorelease(make<JXATableView>(clipping)); }

void JXATableView::setMargin(float top, float bottom) {
    topMargin_ = top;
    bottomMargin_ = bottom;
}

// The cells are parked before the layout, because `showRow` would otherwise keep each visible cell
// and not ask the delegate for a new one.
void JXATableView::refresh() {
    parkRows(visibleCells_.begin(), visibleCells_.end());
    rowHeights_.clear();
    onContainerScrolled();
}

// The 0 given without a delegate is not stored, so a delegate set later is still asked.
float JXATableView::getRowHeight(int row) {
    if (const auto known = rowHeights_.find(row); known != rowHeights_.end()) return known->second;
    if (!dataDelegate_) return 0;
    return rowHeights_[row] = dataDelegate_->getTableCellHeight(this, row);
}

void JXATableView::onContainerScrolled() {
    if (!dataDelegate_) return;
    const int rowCount = dataDelegate_->getTableCellCount(this);
    fitListNode(rowCount);

    const Size view = getContentSize();
    const float listHeight = listNode_->getContentSize().height;
    const float listTop = view.height + getContainer()->getPositionY();
    float bottom = listHeight - topMargin_;
    for (int row = 0; row < rowCount; ++row) {
        const float height = getRowHeight(row);
        bottom -= height;
        // With a view 100 high, an unscrolled list at scale 1, no margins and five rows of 40, row
        // 2 has its bottom at 100 - 120 = -20 and still shows, while row 3 at -60 lies below -40
        // and is parked.
        const float bottomInView = listTop - (listHeight - bottom) * getContentScale();
        if (bottomInView >= -height && bottomInView <= view.height) {
            showRow(row, {0, bottom, view.width, height});
        } else {
            parkRows(visibleCells_.lower_bound(row), visibleCells_.upper_bound(row));
        }
    }
    parkRows(visibleCells_.lower_bound(rowCount), visibleCells_.end());
}

void JXATableView::fitListNode(int rowCount) {
    float height = topMargin_ + bottomMargin_;
    for (int row = 0; row < rowCount; ++row) height += getRowHeight(row);
    // Returning here keeps the scroll position on an ordinary pass. The cached heights are added
    // in the same order each time, so the exact comparison holds.
    if (getContentNode() == listNode_ && listNode_->getContentSize().height == height) return;

    listNode_->setContentSize({getContentSize().width, height});
    setContentNode(listNode_, {0, 0});
}

// A null cell is not recorded, so the delegate is asked for that row again on the next pass.
void JXATableView::showRow(int row, const Rect& area) {
    const auto visible = visibleCells_.find(row);
    JXATableCell* cell =
        visible != visibleCells_.end() ? visible->second.get() : dataDelegate_->getTableCell(this, row);
    if (!cell) return;

    cell->setContentSize(area.size);
    cell->setPosition(area.origin);
    cell->setVisible(true);
    cell->tableView_ = this;
    visibleCells_[row] = cell;
    if (!cell->getParent()) listNode_->addChild(cell);
}

// An empty range is fine, as for a row that has no cell. The pool gets each cell before the erase
// drops the map's reference to it.
void JXATableView::parkRows(VisibleCells::iterator first, VisibleCells::iterator last) {
    for (auto entry = first; entry != last; ++entry) cellPool.putCellNode(entry->second->getKey(), entry->second);
    visibleCells_.erase(first, last);
}

void JXATableView::allCellMoveIn() { slideCells(-getContentSize().width, 0, easing::in); }

void JXATableView::allCellMoveOut() {
    stopAnimation();
    slideCells(0, -getContentSize().width, easing::out);
}

// Adds up the cached heights until they exceed the scroll offset. With rows of 40 and an offset of
// 50, the sums are 40 and 80, so the answer is row 1.
int JXATableView::firstSlidingRow() const {
    float depth = 0;
    for (const auto& [row, height] : rowHeights_) {
        depth += height;
        if (depth > getContainer()->getPositionY()) return row;
    }
    return 0;
}

void JXATableView::slideCells(float fromX, float toX, easing::Curve (*curveOfRate)(float)) {
    for (auto entry = visibleCells_.lower_bound(firstSlidingRow()); entry != visibleCells_.end(); ++entry) {
        const auto& [row, cell] = *entry;
        // This depends on the row number, not on the place in the view: row 3 takes 0.6 seconds
        // and row 10 takes 2, even when it is the top one shown.
        const float amount = kSlidePerRow * static_cast<float>(row);
        cell->setPositionX(fromX);
        cell->runAction(actions::ease(curveOfRate(amount), actions::moveTo(amount, {toX, cell->getPositionY()})));
    }
}

}  // namespace quorrix::JXANIM
