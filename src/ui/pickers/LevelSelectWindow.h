#pragma once

#include <string>

#include "data/GameType.h"
#include "engine/base/Values.h"
#include "ui/pickers/PickerPage.h"

namespace quorrix {

/// The levels of one chapter, five to a row. It reports a level's index in the whole level file.
class LevelSelectWindow final : public TablePicker {
public:
    static LevelSelectWindow* getInstance();
    LevelSelectWindow();
    bool init() override;

    /// Shows `count` levels from the index `first` on, scrolled to the next one to play.
    void setLevelData(GameType type, const std::string& title, Dictionary* levelFile, int first, int count);
    void setItem(JXAnimNode& button, int index);

    int getTableCellCount(JXANIM::JXATableView* table) override;
    /// Also knows "btn_begin_edit".
    void onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) override;

private:
    void fillRow(JXAnimNode& player, int row) override;
    void scrollToNextLevel();

    GameType gameType_ = GameType::None;
    int first_ = 0;
    int shownCount_ = 0;
    int totalCount_ = 0;
};

/// Gives a level's button its index, its number and its look. Only a level that can be played reports to `page`.
void dressLevelButton(JXAnimNode& button, PickerPage& page, GameType type, int index, int number, int levelCount);

}  // namespace quorrix
