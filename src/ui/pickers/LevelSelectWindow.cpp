/*
 * Shows one chapter's levels as a table of buttons and reports the one tapped. setLevelData stores
 * the range, refreshes the table and then scrolls it if the next level calls for that. The table
 * gets its rows through fillRow, which turns a row and a place into a level index for setItem. A
 * button's look comes from the player's progress, read afresh for each one.
 */
#include "ui/pickers/LevelSelectWindow.h"

#include <algorithm>
#include <cmath>

#include "data/GVSound.h"
#include "engine/base/Text.h"
#include "ui/layer/DialogManager.h"
#include "ui/pickers/Chapters.h"
#include "ui/pickers/LevelRoutes.h"

namespace quorrix {
namespace {

constexpr int kLevelsPerRow = 5;
constexpr float kRowHeight = 79;

const char* skinOfLevel(int index, int next, int levelCount) {
    if (index >= levelCount) return "locked";
    if (index == next) return "yellow_new";
    return index < next ? "yellow" : "gray";
}

}  // namespace

void dressLevelButton(JXAnimNode& button, PickerPage& page, GameType type, int index, int number, int levelCount) {
    const int next = nextLevelOf(type);
    button.useSkin(skinOfLevel(index, next, levelCount));
    // Finished levels stay playable, and so does the next one. Buttons are reused, so null has to
    // replace an earlier delegate.
    button.setDelegate(index < levelCount && index <= next ? &page : nullptr);
    if (Node* face = findPart(&button, "sprite_1")) face->setTag(index);
    setLabel(&button, "label", number);
}

LevelSelectWindow* LevelSelectWindow::getInstance() { return registeredOrNew<LevelSelectWindow>("LevelSelectWindow"); }

LevelSelectWindow::LevelSelectWindow()
    : TablePicker("ui_game_select_level.jxe", "cell_item_select_level.jxe", kRowHeight) {}

bool LevelSelectWindow::init() {
    if (!TablePicker::init()) return false;
    setPartVisible(scene_, "label", false);
    return true;
}

void LevelSelectWindow::setLevelData(GameType type, const std::string& title, Dictionary* levelFile, int first,
                                     int count) {
    gameType_ = type;
    first_ = first;
    shownCount_ = type == GameType::FillPixels ? countPictures() : count;
    if (const Array* levels = levelsOf(levelFile)) totalCount_ = levels->size();
    setLabel(scene_, "lab_title", title);
    // Needs the fields above, which the rows read, and has to precede the scrolling, which
    // measures the container.
    table_->refresh();

    const int next = nextLevelOf(type);
    // The upper end is included: once a full chapter is done, next equals first + count, its row
    // works out as 0 and the list goes to the top.
    if (next >= first && next <= first + count) scrollToNextLevel();
}

/// The row before the next level's comes to the top, as far as the list reaches.
void LevelSelectWindow::scrollToNextLevel() {
    const int row = nextLevelOf(gameType_) % levelGameOf(gameType_).levelsPerChapter / kLevelsPerRow;
    const Node* container = table_->getContainer();
    const float furthest = std::trunc(container->getContentSize().height - getContentSize().height);
    // Level index 67 at 50 to a chapter is place 17, in row 3, so the offset is 2 * 79 = 158. Row
    // 0 would give -79, and a short list makes `furthest` negative; the outer max turns both into
    // 0.
    const float offset = std::max(0.f, std::min((row - 1) * kRowHeight, furthest));
    table_->setContainerPosition({container->getPosition().x, offset});
    table_->refresh();
}

int LevelSelectWindow::getTableCellCount(JXANIM::JXATableView*) {
    return (shownCount_ + kLevelsPerRow - 1) / kLevelsPerRow;
}

void LevelSelectWindow::fillRow(JXAnimNode& player, int row) {
    for (int place = 0; place < kLevelsPerRow; ++place) {
        if (JXAnimNode* button = findNestedScene(&player, concat("item_", place + 1))) {
            // Row 2, place 3 of a chapter that starts at 50 is level index 63, shown as number 14.
            setItem(*button, first_ + row * kLevelsPerRow + place);
        }
    }
}

void LevelSelectWindow::setItem(JXAnimNode& button, int index) {
    dressLevelButton(button, *this, gameType_, index, index - first_ + 1, totalCount_);
    // Twelve levels take three rows of five, so the last three places are hidden.
    button.setVisible(index < first_ + shownCount_);
}

void LevelSelectWindow::onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) {
    if (name != "btn_begin_edit") return TablePicker::onTouchUp(player, event, node, name);
    GVSound::playEffect("shut_down.mp3");
    report(kEditorAsked);
}

}  // namespace quorrix
