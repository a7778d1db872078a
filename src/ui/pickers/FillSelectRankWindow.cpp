/*
 * Lists a level game's chapters and leads from one of them to a level. setLevelData comes first,
 * because the rows read the game and level count it stores. A tap on a reached row opens a level
 * picker for that chapter; the picker's answer returns to onLevelPicked, which either leaves this
 * page standing or closes it and opens the level.
 */
#include "ui/pickers/FillSelectRankWindow.h"

#include "data/GameUtils.h"
#include "engine/base/Text.h"
#include "engine/display/NineSlice.h"
#include "ui/layer/DialogManager.h"
#include "ui/pickers/Chapters.h"
#include "ui/pickers/LevelRoutes.h"
#include "ui/pickers/LevelSelectWindow.h"

namespace quorrix {
namespace {

constexpr float kRowHeight = 109;

}  // namespace

FillSelectRankWindow* FillSelectRankWindow::getInstance() {
    return registeredOrNew<FillSelectRankWindow>("FillSelectRankWindow");
}

std::string FillSelectRankWindow::getTitleOfRank(int rank) {
    return rank >= 0 && rank < kChapterCount ? oneLineTitle(chapterTitleKey(rank)) : "";
}

FillSelectRankWindow::FillSelectRankWindow()
    : TablePicker("ui_game_select_rank.jxe", "cell_rank_item.jxe", kRowHeight) {}

void FillSelectRankWindow::setLevelData(GameType type, Dictionary* levelFile) {
    gameType_ = type;
    levelFile_ = levelFile;
    if (const Array* levels = levelsOf(levelFile)) levelCount_ = levels->size();
    if (type == GameType::FillPixels) levelCount_ = countPictures();
    if (const char* titleKey = levelGameOf(type).titleKey) setLabel(scene_, "lab_title", oneLineTitle(titleKey));
    table_->refresh();
}

void FillSelectRankWindow::onEnter() {
    TablePicker::onEnter();
    scene_->playAnimation("in");
}

bool FillSelectRankWindow::isRankOpened(int rank) const {
    const int perChapter = levelGameOf(gameType_).levelsPerChapter;
    // Rounds up, so a part-filled chapter counts: 120 levels at 50 each give 169 / 50 = 3, which
    // opens ranks 0 to 2. With no levels, 49 / 50 = 0 opens none.
    return rank >= 0 && rank < (levelCount_ + perChapter - 1) / perChapter;
}

int FillSelectRankWindow::getTableCellCount(JXANIM::JXATableView*) { return kChapterCount; }

void FillSelectRankWindow::setItem(JXAnimNode& player, int rank) {
    const LevelGame game = levelGameOf(gameType_);
    const int next = nextLevelOf(gameType_);
    // With next at 120 and 50 levels to a chapter, rank 2 is current and shows 20/50, while ranks
    // 0 and 1 are finished and show 50/50.
    const int currentRank = next / game.levelsPerChapter;
    const bool reached = isRankOpened(rank) && rank <= currentRank;
    const bool current = reached && rank == currentRank;
    const int completed = current ? next % game.levelsPerChapter : game.levelsPerChapter;

    player.useSkin(current ? "current" : reached ? "finished" : "locked");
    // Row scenes are reused, so the delegate has to be cleared as well as set; without one, a
    // locked row's tap does not reach this page.
    player.setDelegate(reached ? this : nullptr);
    setLabel(&player, "title", GameUtils::localizedString(chapterTitleKey(rank)));
    setLabel(&player, "lab_1", concat(completed, '/', game.levelsPerChapter));
    if (Node* background = findPart(&player, "background")) {
        // PickerPage::onTouchUp hands the tapped node's tag to onItemTapped, so the rank travels
        // there.
        background->setTag(rank);
        if (game.tint && dynamic_cast<NineSlice*>(background)) background->setColor(*game.tint);
    }
}

void FillSelectRankWindow::onBack() {
    // Has to precede closing, since onExit drops the callback.
    report(kBackedOut);
    closeWindow();
}

void FillSelectRankWindow::onItemTapped(int rank) {
    PickerPage* picker = makeLevelPicker(rank);
    if (!picker) return;
    picker->setSelectedCallback(whileAlive(this, [this, picker](int choice) {
        picker->closeWindow();
        onLevelPicked(choice);
    }));
    picker->showWindow();
}

PickerPage* FillSelectRankWindow::makeLevelPicker(int rank) const {
    const LevelGame game = levelGameOf(gameType_);
    if (!game.titleKey) return nullptr;
    const int first = rank * game.levelsPerChapter;
    if (gameType_ == GameType::FillPixels) return makePictureList(getTitleOfRank(rank), first, game.levelsPerChapter);

    LevelSelectWindow* picker = LevelSelectWindow::getInstance();
    if (picker) picker->setLevelData(gameType_, getTitleOfRank(rank), levelFile_, first, game.levelsPerChapter);
    return picker;
}

void FillSelectRankWindow::onLevelPicked(int choice) {
    const bool editorAsked = choice == kEditorAsked && gameType_ != GameType::FillPixels;
    // Backing out returns here, with only the level picker closed. The choice is tested before it
    // is converted, because kBackedOut and kNewLevel are both -1.
    if (choice < 0 && !editorAsked) return;
    closeWindow();
    openLevel(gameType_, levelFile_, editorAsked ? kNewLevel : choice);
}

}  // namespace quorrix
