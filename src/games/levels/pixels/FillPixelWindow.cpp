// The fill-pixels game from picture to picture: its buttons, its pause and the replay.

#include "games/levels/pixels/FillPixelWindow.h"

#include <utility>
#include <vector>

#include "data/UserDataManager.h"
#include "engine/files/Files.h"
#include "platform/SNSFunction.h"
#include "ui/layer/DialogManager.h"
#include "ui/pickers/LevelRoutes.h"

namespace quorrix {
namespace {

using JXANIM::JXAScrollView;

constexpr GameInfo kInfo{.type = GameType::FillPixels,
                         .name = "fillpixels",
                         .levelName = "level_fillpixels",
                         .scene = "ui_game_fill_colour.jxe",
                         .endless = false,
                         .sendsScore = true};

constexpr int kPlayerLevelGold = 30;

}  // namespace

FillPixelWindow* FillPixelWindow::getInstance() { return registeredOrNew<FillPixelWindow>("FillPixelWindow"); }

int FillPixelWindow::detectLevelCount() {
    // Counts up to the first gap: with pictures 0, 1, 2 and 4 the result is 3.
    int count = 0;
    while (Files::instance().exists(pictureFileName(count))) ++count;
    return count;
}

FillPixelWindow::FillPixelWindow() : LevelScreen(kInfo) {}

bool FillPixelWindow::init() {
    if (!LevelScreen::init()) return false;
    scene_->useSkin(SNSFunction_hasBanner() ? "has_banner" : "default");

    auto* boardView = findPart<JXAScrollView>(scene_, "scrollview");
    auto* boardScene = boardView ? dynamic_cast<JXAnimNode*>(boardView->getContentNode()) : nullptr;
    auto* barView = findPart<JXAScrollView>(scene_, "bottom_scrollview");
    if (!boardScene || !barView) return false;
    // Built only once all the parts are found. The color bar keeps references to its view and to
    // this window, so both must stay for as long as it does.
    board_.emplace(*boardView, *boardScene, *this);
    colorBar_.emplace(*barView, *this);
    pictureCount_ = detectLevelCount();
    return true;
}

void FillPixelWindow::runGame() {
    // Comes before the reset, so that an image set aside by a replay goes back into the work it
    // was taken from.
    cancelReplay();
    resetRound();
    scene_->playAnimation("default");
    analyseColors(pictureFileName(getLevelIndex()));
    announceRound();
}

void FillPixelWindow::updateUI() {
    LevelScreen::updateUI();
    setPartVisible(scene_, "editor", false);
}

void FillPixelWindow::onButton(const std::string& name, Node* node) {
    if (name == "btn_color") {
        chooseColor(node->getTag());
    } else if (name == "btn_erase") {
        chooseColor(kNoColor);
    } else if (name == "btn_completed") {
        startReplay();
    } else if (name == "btn_pass_level") {
        UserDataManager::getInstance()->setCurrentLevel(getGameType(), getLevelIndex());
        // Skips to the state after a replay, from which the next runStep leads on to the dialog.
        // This works without a replay too, as there is then no image to give back.
        leaveReplay(Replay::Finished);
    } else if (name == "btn_openlevels") {
        showOpenLevelsDialog();
    }
}

// The first completion pays gold only if it also raised the player's level.
int FillPixelWindow::firstCompletionGold(bool playerLevelRose) const { return playerLevelRose ? kPlayerLevelGold : 0; }

// Pausing

void FillPixelWindow::pauseGame() {
    if (!canPause()) return;
    LevelScreen::pauseGame();
    cancelReplay();
}

void FillPixelWindow::resumeGame() {
    cancelReplay();
    LevelScreen::resumeGame();
}

void FillPixelWindow::endGame() {
    // Ends the replay first, because saveGame writes nothing while one is running.
    cancelReplay();
    LevelScreen::endGame();
}

void FillPixelWindow::saveGame() {
    // A running replay has a partly filled image in the work. In the other states leaveReplay has
    // already put the real one back, so it can be written.
    if (canvas_ && replay_ != Replay::Running) canvas_->files.write(canvas_->work);
}

void FillPixelWindow::onPauseAnswer(const std::string& name) {
    if (name != "restart") return LevelScreen::onPauseAnswer(name);
    SNSFunction_umFinishLevel(info().levelName);
    // The saved work is deleted before the new round starts, so that the round cannot pick it up.
    WorkFiles(getLevelIndex()).remove();
    runGame();
}

PickerPage* FillPixelWindow::makeLevelPicker(const std::string& title, int first, int count) {
    return makePictureList(title, first, count);
}

// The replay

void FillPixelWindow::startReplay() {
    // A second start during a replay would set the half-filled image aside in place of the real
    // one, which would then be lost.
    if (!canvas_ || replay_ == Replay::Running) return;
    chooseColor(kNoColor);
    // Moves the player's image out and leaves a blank one for the replay to fill.
    imageBeforeReplay_ = std::exchange(canvas_->work.image, Image(kPictureSize));
    replayPosition_ = 0;
    replay_ = Replay::Running;
    board_->showWhole();
    board_->showWork(canvas_->work);
    scene_->playAnimation("hide_buttons");
}

void FillPixelWindow::runStep() {
    if (replay_ == Replay::Running) {
        replayNextPixel();
    } else if (replay_ == Replay::Finished) {
        // Leaves Finished at once, so that later steps do not start the animation and its dialog
        // again.
        replay_ = Replay::Closing;
        scene_->playAnimation("show_buttons,auto_zoom", 0, false,
                              whileAlive(this, [this](JXAnimNode*, const std::string&) { showNextLevelDialog(); }));
    }
}

void FillPixelWindow::replayNextPixel() {
    // One pixel is set per step, in the order the player filled them. With three pixels, the third
    // step both sets the last one and ends the replay; with none, the first step ends it.
    const std::vector<Pixel>& order = canvas_->work.fillOrder;
    if (replayPosition_ < order.size()) {
        const Pixel pixel = order[replayPosition_++];
        setPixels(pixel, true, canvas_->picture.at(pixel).rgb(), Fill::Right);
    }
    if (replayPosition_ >= order.size()) leaveReplay(Replay::Finished);
}

/// However little of it was replayed, the whole image comes back, or the next save would lose the rest.
void FillPixelWindow::leaveReplay(Replay next) {
    replay_ = next;
    if (!imageBeforeReplay_) return;
    // The exchange empties imageBeforeReplay_, so the image is given back only once however often
    // this is called.
    canvas_->work.image = *std::exchange(imageBeforeReplay_, std::nullopt);
    board_->showWork(canvas_->work);
}

/// Brings the buttons back, and calls off the dialog that would follow the replay.
void FillPixelWindow::cancelReplay() {
    // Calls outside a replay stop here, so pausing or resuming in ordinary play does not reset the
    // scene's animation.
    if (replay_ == Replay::None) return;
    leaveReplay(Replay::None);
    scene_->playAnimation("default");
}

}  // namespace quorrix
