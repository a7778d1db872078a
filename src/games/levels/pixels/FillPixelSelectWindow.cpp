/*
 * Shows a range of pictures as table rows of three cards. setLevelData fixes the range and
 * refreshes the table, which asks for the number of rows and has fillRow fill them. Each card gets
 * its picture, the saved work and its lock from the picture's index.
 */
#include "games/levels/pixels/FillPixelSelectWindow.h"

#include <cstdint>

#include "engine/base/Text.h"
#include "engine/draw/TextureCache.h"
#include "games/levels/pixels/FillPixelWindow.h"
#include "games/levels/pixels/PixelPicture.h"
#include "games/levels/pixels/PixelSprite.h"
#include "games/levels/pixels/WorkFiles.h"
#include "ui/layer/DialogManager.h"
#include "ui/pickers/Chapters.h"

namespace quorrix {
namespace {

constexpr int kPicturesPerRow = 3;
constexpr float kRowHeight = 115;
constexpr Color3B kLockedTint{200, 200, 200};
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kEmptyCardOpacity = 24;

}  // namespace

FillPixelSelectWindow* FillPixelSelectWindow::getInstance() {
    return registeredOrNew<FillPixelSelectWindow>("FillPixelSelectWindow");
}

FillPixelSelectWindow::FillPixelSelectWindow()
    : TablePicker("ui_game_drag_fillpixel_select.jxe", "cell_item_pixel.jxe", kRowHeight) {}

void FillPixelSelectWindow::setLevelData(GameType, const std::string& title, int first, int count) {
    pictureCount_ = FillPixelWindow::detectLevelCount();
    first_ = first == kAll ? 0 : first;
    // May be more than the pictures that exist; the surplus shows as faint locked cards.
    shownCount_ = count == kAll ? pictureCount_ : count;
    if (!title.empty()) setLabel(scene_, "lab_title", title);
    table_->refresh();
}

int FillPixelSelectWindow::getTableCellCount(JXANIM::JXATableView*) {
    // Rounds up, so 10 pictures take 4 rows.
    return (shownCount_ + kPicturesPerRow - 1) / kPicturesPerRow;
}

void FillPixelSelectWindow::fillRow(JXAnimNode& player, int row) {
    for (int place = 0; place < kPicturesPerRow; ++place) {
        if (JXAnimNode* item = findNestedScene(&player, concat("item_", place + 1))) {
            // With first_ at 30, the second card of row 2 shows picture 30 + 2 * 3 + 1 = 37.
            fillItem(*item, first_ + row * kPicturesPerRow + place);
        }
    }
}

void FillPixelSelectWindow::fillItem(JXAnimNode& item, int index) {
    const bool exists = index < pictureCount_;
    // The next level itself is open; only those after it are locked.
    const bool locked = index > nextLevelOf(GameType::FillPixels);
    // Hides the places left over in the last row, unless a picture exists for them.
    item.setVisible(exists || index < first_ + shownCount_);
    // Without a delegate, the card does not report its taps to this window.
    item.setDelegate(exists && !locked ? this : nullptr);
    if (Node* background = findPart(&item, "background")) {
        background->setTag(index);
        background->setColor(locked ? kLockedTint : kWhite);
        background->setOpacity(exists ? kOpaque : kEmptyCardOpacity);
    }
    setLabel(&item, "lab_title", index + 1);
    setPartVisible(&item, "lock", locked || !exists);

    Texture* picture = exists ? TextureCache::instance().load(pictureFileName(index)) : nullptr;
    Texture* work = exists ? getTextureFromWorkData(WorkFiles(index).imageName()) : nullptr;
    showPixels(findPart<Sprite>(&item, "sprite"), picture);
    showPixels(findPart<Sprite>(&item, "work_sprite"), work);
}

}  // namespace quorrix
