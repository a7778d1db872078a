#pragma once

#include <string>

#include "data/GameType.h"
#include "ui/pickers/PickerPage.h"

namespace quorrix {

/// The fill-pixels pictures of one chapter, three to a row, each with the player's work laid over it.
class FillPixelSelectWindow final : public TablePicker {
public:
    /// For `first`, the first picture; for `count`, as many as there are.
    static constexpr int kAll = -1;

    static FillPixelSelectWindow* getInstance();
    FillPixelSelectWindow();

    /// Shows `count` pictures from the index `first` on. An empty title keeps the page's own.
    void setLevelData(GameType type, const std::string& title, int first, int count);

    int getTableCellCount(JXANIM::JXATableView* table) override;

private:
    void fillRow(JXAnimNode& player, int row) override;
    void fillItem(JXAnimNode& item, int index);

    int first_ = 0;
    int shownCount_ = 0;
    int pictureCount_ = 0;
};

}  // namespace quorrix
