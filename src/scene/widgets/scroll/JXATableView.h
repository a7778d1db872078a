#pragma once

#include <map>

#include "engine/actions/Easing.h"
#include "engine/base/Ref.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "scene/widgets/scroll/JXATableCell.h"

namespace quorrix::JXANIM {

/// Supplies the rows of a table view. Row 0 is the top one.
class JXATableViewDataDelegate {
public:
    virtual int getTableCellCount(JXATableView* table) = 0;
    virtual float getTableCellHeight(JXATableView* table, int row) = 0;
    /// Usually a cell from the table's `cellPool`, filled for this row. Null leaves the row blank.
    virtual JXATableCell* getTableCell(JXATableView* table, int row) = 0;

protected:
    ~JXATableViewDataDelegate() = default;
};

/// A vertical list in which only the rows that touch the view own a cell.
class JXATableView : public JXAScrollView, public JXAScrollViewDelegate {
public:
    explicit JXATableView(bool clipping);
    /// Lives to the end of the frame unless somebody takes it.
    static JXATableView* create(bool clipping);

    TableCellPool cellPool;

    /// The delegate is not held. Like the margins, it counts from the next layout on.
    void setDataDelegate(JXATableViewDataDelegate* delegate) { dataDelegate_ = delegate; }
    void setMargin(float top, float bottom);
    /// Asks for all heights and visible cells again. A list whose height has changed goes back to its top.
    void refresh();
    /// Asked of the delegate once between refreshes.
    float getRowHeight(int row);

    /// Slide the visible cells in from the left, or out to it; lower rows take longer.
    void allCellMoveIn();
    void allCellMoveOut();

    /// Lays the list out.
    void onContainerScrolled() override;

private:
    using VisibleCells = std::map<int, Ptr<JXATableCell>>;

    void fitListNode(int rowCount);
    void showRow(int row, const Rect& area);
    void parkRows(VisibleCells::iterator first, VisibleCells::iterator last);
    int firstSlidingRow() const;
    void slideCells(float fromX, float toX, easing::Curve (*curveOfRate)(float));

    JXATableViewDataDelegate* dataDelegate_ = nullptr;
    Ptr<Node> listNode_;
    VisibleCells visibleCells_;
    std::map<int, float> rowHeights_;
    float topMargin_ = 0;
    float bottomMargin_ = 0;
};

}  // namespace quorrix::JXANIM
