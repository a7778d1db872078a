/*
 * Drives a table of ten 100-point rows through a view 250 points high and checks which rows own a
 * visible cell and where they land. The fixture is both the scene's node factory and the table's
 * data source: loading the page puts its table in place of the "scrollview" node, and only then is
 * the delegate set and the table refreshed. Results are read from the content node's children by
 * visibility and tag, since hidden cells can stay there for reuse.
 */
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "scene/widgets/scroll/JXATableView.h"
#include "support/SceneDraft.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

using namespace JXANIM;
using Rows = std::set<int>;

/// Rows of 100 points in a scene's view of 200 x 250. A cell's tag is its row.
class TableViewTest : public Stage, public JXAnimNodeDelegate, public JXATableViewDataDelegate {
protected:
    TableViewTest() {
        // The position is half the size, which puts the view's lower left corner on the world
        // origin.
        const SceneDraft page{.nodes = {{enNodeType::ScrollView,
                                         "scrollview",
                                         {{Attr::ContentSize, Size{200, 250}}, {Attr::Position, Vec3{100, 125, 0}}}}}};
        scene->addChild(page.load(this));
        table->setDataDelegate(this);
        table->refresh();
    }

    Node* createSubclassNode(JXAnimNode*, const std::string& name) override {
        return name == "scrollview" ? table.get() : nullptr;
    }
    int getTableCellCount(JXATableView*) override { return rowCount; }
    float getTableCellHeight(JXATableView*, int) override {
        ++heightsAsked;
        return 100;
    }
    JXATableCell* getTableCell(JXATableView* asking, int row) override {
        if (row == blankRow) return nullptr;
        JXATableCell* cell = asking->cellPool.getCellNode("cell");
        cell->setTag(row);
        return cell;
    }

    Rows shownRows() const {
        Rows rows;
        for (const Node* cell : table->getContentNode()->getChildren()) {
            if (cell->isVisible()) rows.insert(cell->getTag());
        }
        return rows;
    }

    Vec2 cornerOf(int row) const {
        for (const Node* cell : table->getContentNode()->getChildren()) {
            if (cell->isVisible() && cell->getTag() == row) return cell->convertToWorldSpace({0, 0});
        }
        return {-1, -1};
    }

    int rowCount = 10;
    int blankRow = -1;
    int heightsAsked = 0;
    // Member initialisers run before the constructor body, so the table exists when the page asks
    // for it.
    Ptr<JXATableView> table = JXATableView::create(true);
};

TEST_F(TableViewTest, OnlyRowsThatTouchTheViewOwnACell) {
    EXPECT_EQ(shownRows(), (Rows{0, 1, 2}));
    // Edges count as touching: at 50 the view spans 50 to 300 from the top, and row 3, which
    // starts at 300, is shown.
    const std::pair<float, Rows> cases[] = {
        {50, {0, 1, 2, 3}}, {100, {0, 1, 2, 3}}, {120, {1, 2, 3}}, {750, {7, 8, 9}}};
    press({100, 0});
    for (const auto& [scrolled, rows] : cases) {
        drag({100, scrolled});
        EXPECT_EQ(shownRows(), rows) << scrolled;
    }
    EXPECT_TRUE(isAt(cornerOf(9), {0, 0}));
    EXPECT_EQ(table->getContentNode()->getChildrenCount(), 4) << "cells are used again";
    // One question for each row, from the single refresh; scrolling asks for no heights.
    EXPECT_EQ(heightsAsked, 10);
}

TEST_F(TableViewTest, ARefreshKeepsThePositionUnlessTheHeightChanges) {
    table->setContainerPosition({0, 320});
    table->refresh();
    EXPECT_EQ(shownRows(), (Rows{3, 4, 5}));

    // The height becomes 60 + 1000 + 30 = 1090, which sends the table back to the top. Row 0 then
    // starts 60 below the view's top edge, so its corner is at 250 - 60 - 100 = 90.
    table->setMargin(60, 30);
    table->refresh();
    EXPECT_EQ(shownRows(), (Rows{0, 1}));
    EXPECT_TRUE(isAt(cornerOf(0), {0, 90}));
    EXPECT_EQ(table->getContainer()->getContentSize().height, 1090);
}

TEST_F(TableViewTest, CopesWithRowsThatVanishOrHaveNoCell) {
    // The count falls without a refresh, so the move meets a table last refreshed with ten rows.
    rowCount = 2;
    table->setContainerPosition({0, 1});
    EXPECT_EQ(shownRows(), (Rows{0, 1}));

    blankRow = 0;
    table->refresh();
    EXPECT_EQ(shownRows(), (Rows{1}));
}

TEST_F(TableViewTest, LowerRowsSlideForLonger) {
    table->allCellMoveIn();
    EXPECT_TRUE(isAt(cornerOf(2), {-200, -50}));
    step(12);
    EXPECT_TRUE(isAt(cornerOf(0), {0, 150}));
    EXPECT_TRUE(isAt(cornerOf(1), {0, 50}));
    // Row 2 is halfway through its slide: 0.5 to the power 0.4 is about 0.758, so x is about -48.
    EXPECT_TRUE(isAt(cornerOf(2), {-200 + 200 * std::pow(0.5f, 0.4f), -50}));

    step(12);
    table->allCellMoveOut();
    step(24);
    EXPECT_TRUE(isAt(cornerOf(2), {-200, -50}));
}

}  // namespace
}  // namespace quorrix::test
