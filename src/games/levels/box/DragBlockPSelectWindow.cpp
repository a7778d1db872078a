/*
 * Lays out a puzzle's levels as a scrolling grid in which only the rows near the view have
 * buttons. setLevelData stores the level file and calls updateButtons(true), which sizes the
 * content, scrolls to the next level and fills the view; scrolling then leads to
 * updateButtons(false). Each pass hands the shown buttons back to pool_ and takes out what the
 * view needs, so nodes are reused. Positions are measured from holder_ near the top of the
 * content, so every row has a negative y.
 */
#include "games/levels/box/DragBlockPSelectWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameUtils.h"
#include "engine/text/Label.h"
#include "platform/SNSFunction.h"
#include "ui/layer/DialogManager.h"
#include "ui/pickers/Chapters.h"
#include "ui/pickers/LevelSelectWindow.h"

namespace quorrix {
namespace {

constexpr int kPerRow = 5;
constexpr int kPerBlock = 100;
constexpr int kTitledBlocks = 5;
/// Places beyond the level file show as locked.
constexpr int kFewestPlaces = 500;
/// The titles push the rows down, so the rows in view are looked for this far around those that an even grid has there.
constexpr int kPlacesBefore = 50;
constexpr int kPlacesAfter = 30;

constexpr float kColumnPitch = 72;
constexpr int kRowPitch = 79;
constexpr float kTitleHeight = 51;
constexpr float kHolderInset = 36;
constexpr float kBannerHeight = 30;
constexpr int kHolderTag = -100;

constexpr int kFirstTitleTag = -10;
constexpr float kTitleFontSize = 16;
constexpr float kTitleX = -170;
// Half of a title plus a row puts the title midway between two blocks: level 95 lies at -1552 and
// level 100 at -1682, and 65 above the latter is -1617.
constexpr float kTitleRise = (kTitleHeight + kRowPitch) / 2;
constexpr float kFirstTitleRise = kTitleRise - 10;
constexpr Color4B kTitleColor{240, 155, 4, 255};

// Counts the title of the level's own block too: 1 for levels 0 to 99, 2 for levels 100 to 199.
int titlesAbove(int level) { return level / kPerBlock + 1; }

// Level 107 is in column 2, the middle one, so x is 0; its row is 21 and two titles lie above, so
// y is -(21 * 79 + 2 * 51) = -1761.
Vec2 positionOf(int level) {
    const int fromMiddle = level % kPerRow - kPerRow / 2;
    const int row = level / kPerRow;
    return {fromMiddle * kColumnPitch, -(row * float(kRowPitch) + titlesAbove(level) * kTitleHeight)};
}

}  // namespace

DragBlockPSelectWindow* DragBlockPSelectWindow::getInstance() {
    return registeredOrNew<DragBlockPSelectWindow>("DragBlockPSelectWindow");
}

DragBlockPSelectWindow::DragBlockPSelectWindow() : PickerPage("ui_game_drag_brick_puzzle_select.jxe") {}

bool DragBlockPSelectWindow::init() {
    if (!PickerPage::init()) return false;
    view_ = findPart<JXANIM::JXAScrollView>(scene_, "scrollview");
    if (!view_) return false;
    view_->setDelegate(this);
    const Size size = view_->getContentSize();
    if (SNSFunction_hasBanner()) view_->setContentSize({size.width, size.height - kBannerHeight});
    holder_->setTag(kHolderTag);
    content_->addChild(holder_);
    setPartVisible(scene_, "label", false);
    return true;
}

void DragBlockPSelectWindow::setLevelData(Dictionary* levelFile, GameType type) {
    levelFile_ = levelFile;
    gameType_ = type;
    if (type == GameType::DragBlockPuzzle || type == GameType::JigsawPuzzle) {
        setLabel(scene_, "lab_title", GameUtils::localizedString(levelGameOf(type).titleKey));
    }
    updateButtons(true);
}

void DragBlockPSelectWindow::updateButtons(bool resetScroll) {
    const Array* levels = levelsOf(levelFile_);
    if (!levels) return;
    const int places = std::max(levels->size(), kFewestPlaces);
    const Size view = view_->getContentSize();
    // With 500 places this is 100 rows of 79 plus six title heights of 51, which makes 8206.
    const float height = float(places) * kRowPitch / kPerRow + titlesAbove(places) * kTitleHeight;
    content_->setContentSize({view.width, height});
    holder_->setPosition(view.width / 2, height - kHolderInset);
    // The scroll position must be settled before the heights below are converted, since they
    // depend on where the content lies in the view.
    if (resetScroll) {
        view_->setContentNode(content_);
        updateCurrentScrollPos();
    }

    // Turns a height in the view into one in the holder, the space that positionOf uses.
    const auto inHolder = [this](float y) { return holder_->convertToNodeSpace(view_->convertToWorldSpace({0, y})).y; };
    const float top = inHolder(view.height + kRowPitch);
    const float bottom = inHolder(0);
    // Titles are ignored here, so deep in the grid the guess is too far on: five titles take 255,
    // over three rows. At the very top the result is negative, hence the limit of 0 in the loop.
    const int atTop = int(-top) / kRowPitch * kPerRow;
    const int last = std::min(atTop + int(top - bottom) / kRowPitch * kPerRow + kPlacesAfter, places - 1);

    // The map is emptied as its buttons go to the pool, so no level keeps a button that another
    // level may take.
    for (const auto& [level, button] : std::exchange(buttons_, {})) putNodeToPool(button);
    for (int level = std::max(0, atTop - kPlacesBefore); level <= last; ++level) {
        if (level % kPerBlock == 0) showTitle(level);
        if (const float y = positionOf(level).y; y > bottom && y < top) showButton(level, levels->size());
    }
}

void DragBlockPSelectWindow::updateCurrentScrollPos() {
    const Array* levels = levelsOf(levelFile_);
    // For next level 42 the row is 8, and the scroll goes to 7 * 79 = 553, one row short of it.
    const int row = std::min(nextLevelOf(gameType_), levels ? levels->size() : 0) / kPerRow;
    view_->setContainerPosition({view_->getContainer()->getPosition().x, std::max(0, row - 1) * float(kRowPitch)});
}

void DragBlockPSelectWindow::showTitle(int firstLevel) {
    const int block = firstLevel / kPerBlock;
    // A title stays in the holder once made, and its tag, such as -12 for block 2, keeps later
    // passes from adding it again.
    if (block >= kTitledBlocks || holder_->getChildByTag(kFirstTitleTag - block)) return;
    const std::string text = GameUtils::localizedString(chapterTitleKey(block));
    const Ptr<Label> title = Label::createWithTrueType(text, "msyh.ttf", kTitleFontSize);
    if (!title) return;
    title->setTextColor(kTitleColor);
    title->setAnchorPoint({0, 0});
    title->setPosition(kTitleX, positionOf(firstLevel).y + (block == 0 ? kFirstTitleRise : kTitleRise));
    title->setTag(kFirstTitleTag - block);
    holder_->addChild(title);
}

void DragBlockPSelectWindow::showButton(int level, int levelCount) {
    const Ptr<JXAnimNode> button = getNodeFromPool();
    if (!button) return;
    // A button from the pool is still a child of the holder; only a newly loaded one has no
    // parent. Either way its position and looks are set anew, as it may last have stood for
    // another level.
    if (!button->getParent()) holder_->addChild(button);
    buttons_[level] = button;
    button->setVisible(true);
    button->setPosition(positionOf(level));
    dressLevelButton(*button, *this, gameType_, level, level + 1, levelCount);
}

Ptr<JXAnimNode> DragBlockPSelectWindow::getNodeFromPool() {
    if (pool_.empty()) return loadScene("ctrl_select_item.jxe");
    const Ptr<JXAnimNode> button = pool_.back();
    pool_.pop_back();
    return button;
}

void DragBlockPSelectWindow::putNodeToPool(JXAnimNode* button) {
    button->setVisible(false);
    pool_.push_back(button);
}

JXAnimNode* DragBlockPSelectWindow::getButton(int level) const {
    const auto found = buttons_.find(level);
    return found == buttons_.end() ? nullptr : found->second.get();
}

}  // namespace quorrix
