#pragma once

#include <string>

#include "data/GameType.h"
#include "engine/base/Values.h"
#include "ui/pickers/PickerPage.h"

namespace quorrix {

/// The seven chapters, or ranks, of a level game. It leads on to the chosen level by itself and then closes, so its
/// callback only ever hears `kBackedOut`.
class FillSelectRankWindow final : public TablePicker {
public:
    static FillSelectRankWindow* getInstance();
    /// In one line; empty for a chapter that does not exist.
    static std::string getTitleOfRank(int rank);

    FillSelectRankWindow();

    /// The fill-pixels game has no level file.
    void setLevelData(GameType type, Dictionary* levelFile);
    /// Whether the game has any level in that chapter.
    bool isRankOpened(int rank) const;
    void setItem(JXAnimNode& player, int rank);

    void onEnter() override;
    int getTableCellCount(JXANIM::JXATableView* table) override;

private:
    void fillRow(JXAnimNode& player, int row) override { setItem(player, row); }
    void onBack() override;
    void onItemTapped(int rank) override;
    PickerPage* makeLevelPicker(int rank) const;
    void onLevelPicked(int choice);

    GameType gameType_ = GameType::None;
    int levelCount_ = 0;
    Ptr<Dictionary> levelFile_;
};

}  // namespace quorrix
