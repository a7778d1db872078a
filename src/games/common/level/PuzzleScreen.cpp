/*
 * Drives a puzzle in which pieces are dragged from a tray to their places. `step_` carries the
 * turn: a touch moves it from Idle to Touching, lifting a held piece sets JudgeDrop, and a
 * successful drop sets TestCompletion. `runStep` handles one such step per call, so touch handlers
 * never judge a drop themselves. A bought hint enters the same path at JudgeDrop, and the guide
 * narrows which drops are accepted.
 */
#include "games/common/level/PuzzleScreen.h"

#include <utility>
#include <vector>

#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "data/JsonConverter.h"
#include "engine/base/Log.h"
#include "ui/Gold.h"
#include "ui/pickers/Chapters.h"
#include "ui/pickers/LevelSelectWindow.h"

namespace quorrix {
namespace {

constexpr int kGuidedLevel = 0;
constexpr int kHandZOrder = 100;

}  // namespace

bool PuzzleScreen::init() {
    if (!LevelScreen::init()) return false;
    stage_ = findPart(scene_, "scene_parent");
    setPartVisible(scene_, "anim_editor", false);
    setPartVisible(scene_, "editor_root", false);
    // The screen cannot run without the stage and the centre, so a scene that lacks either fails
    // here.
    return stage_ && center_;
}

void PuzzleScreen::updateUI() {
    LevelScreen::updateUI();
    setPartVisible(scene_, "anim_editor", isEditing());
}

void PuzzleScreen::onButton(const std::string& name, Node*) {
    if (name == "btn_tip") {
        giveHint();
    } else if (name == "btn_skip") {
        guideOn_ = false;
        updateGuideMode();
    }
}

// The level file

void PuzzleScreen::setLevelData(Dictionary* levelFile, int index) {
    // Has to come first, because `getLevelCount` reads this file. A new level gets the index just
    // past the end: 12 when the file holds 12 levels.
    levelFile_ = levelFile;
    setLevelIndex(index == kNewLevel ? getLevelCount() : index);
}

int PuzzleScreen::getLevelCount() const {
    const Array* levels = levelsOf(levelFile_);
    return levels ? levels->size() : 0;
}

const Dictionary* PuzzleScreen::levelObject() const {
    const Array* levels = levelsOf(levelFile_);
    return levels ? levels->at<Dictionary>(getLevelIndex()) : nullptr;
}

void PuzzleScreen::storeLevel(Ptr<Dictionary> level) {
    Array* levels = levelsOf(levelFile_);
    if (!levels) return;
    // A new level is appended once; its index then lies within the array, so storing it again
    // replaces it.
    if (getLevelIndex() < levels->size()) {
        levels->set(getLevelIndex(), level);
    } else {
        levels->append(level);
    }
    setLevelData(levelFile_, getLevelIndex());
    log::info(JsonConverter::strFrom(levelFile_));
}

PickerPage* PuzzleScreen::makeLevelPicker(const std::string& title, int first, int count) {
    LevelSelectWindow* picker = LevelSelectWindow::getInstance();
    if (picker) picker->setLevelData(getGameType(), title, levelFile_, first, count);
    return picker;
}

void PuzzleScreen::onLevelPicked(int choice) {
    // Of the negative choices, just the editor's request goes on, and it opens a new level.
    if (choice < 0 && choice != PickerPage::kEditorAsked) return;
    guideOn_ = false;
    setLevelData(levelFile_, choice < 0 ? kNewLevel : choice);
    runGame();
}

// Starting and stopping

void PuzzleScreen::runGame() {
    resetRound();
    step_ = Step::Idle;
    selected_ = kNoPiece;
    // The pieces must exist before `updateGuideMode`, which compares the guided piece with their
    // number.
    createBlocks();
    if (getLevelIndex() == kGuidedLevel) {
        guideOn_ = true;
        guidePiece_ = 0;
    }
    updateGuideMode();
    announceRound();
}

void PuzzleScreen::pauseGame() {
    // A pause that will be refused must not take the piece out of the player's hand.
    if (canPause()) abandonTouch();
    LevelScreen::pauseGame();
}

void PuzzleScreen::resumeGame() {
    abandonTouch();
    LevelScreen::resumeGame();
}

void PuzzleScreen::endGame() {
    abandonTouch();
    LevelScreen::endGame();
}

void PuzzleScreen::onPiecesEdited() {
    selected_ = kNoPiece;
    // An editor stroke may still be under way, and its touch has to end normally. Otherwise a
    // pending step is dropped, since it belonged to the pieces before the edit.
    if (step_ != Step::Touching) step_ = Step::Idle;
    updateGuideMode();
}

// The finger

bool PuzzleScreen::onTouchBegan(Touch* touch, Event* event) {
    // The step is tested first, so a touch during a pending step does not claim the finger.
    if (step_ != Step::Idle || !takeFinger(touch, event)) return false;
    step_ = Step::Touching;
    const Vec2 point = touch->getLocation();
    if (isEditing()) {
        onEditorStroke(Stroke::Began, point);
        return true;
    }
    selected_ = pickUp(point);
    if (selected_ != kNoPiece) {
        GVSound::playEffect("take.mp3");
        if (guideHand_) guideHand_->setVisible(false);
        dragTo(point);
    }
    // The touch is kept even if it hit no piece. The step stays Touching until the finger lifts,
    // which holds off hints and further touches.
    return true;
}

void PuzzleScreen::onTouchMoved(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    if (selected_ != kNoPiece) {
        dragTo(touch->getLocation());
    } else if (isEditing()) {
        onEditorStroke(Stroke::Moved, touch->getLocation());
    }
}

void PuzzleScreen::onTouchEnded(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    finger_.release();
    step_ = Step::Idle;
    if (selected_ != kNoPiece) {
        // The last move brings the piece to the point of release, which is where it will be
        // judged.
        dragTo(touch->getLocation());
        step_ = Step::JudgeDrop;
    } else if (isEditing()) {
        onEditorStroke(Stroke::Ended, touch->getLocation());
    }
}

void PuzzleScreen::onTouchCancelled(Touch* touch, Event*) {
    if (finger_.is(*touch)) abandonTouch();
}

/// A drop that has been made, or paid for, is not abandoned: its step runs when the game goes on.
void PuzzleScreen::abandonTouch() {
    if (step_ != Step::Touching) return;
    finger_.release();
    step_ = Step::Idle;
    if (selected_ == kNoPiece) return;
    // `selected_` is already cleared when `returnToTray` runs.
    returnToTray(std::exchange(selected_, kNoPiece));
    // Shows the hand again, which was hidden when the piece was picked up.
    if (guideOn_) updateGuideMode();
}

// The turn

void PuzzleScreen::runStep() {
    if (step_ == Step::JudgeDrop) {
        judgeDrop();
    } else if (step_ == Step::TestCompletion) {
        // Set before the test, so the level is paid and the dialog opened once per drop.
        step_ = Step::Idle;
        if (!isGameOver()) return;
        payFirstCompletion();
        showNextLevelDialog();
    }
}

void PuzzleScreen::judgeDrop() {
    step_ = Step::Idle;
    if (selected_ == kNoPiece) return;
    // While the guide is on, a piece that would fit elsewhere is sent back: it must be the guided
    // one and lie at its solution.
    const bool guideAgrees = !guideOn_ || (selected_ == guidePiece_ && isAtSolution(selected_));
    if (guideAgrees && canDrop()) {
        drop();
        GVSound::playEffect("place.mp3");
        // Advanced before `updateGuideMode` below, which then marks the next piece or, after the
        // last, ends the guide.
        if (guideOn_) ++guidePiece_;
        step_ = Step::TestCompletion;
    } else {
        returnToTray(selected_);
    }
    selected_ = kNoPiece;
    if (guideOn_) updateGuideMode();
}

bool PuzzleScreen::isGameOver() const {
    for (int piece = 0; piece < getPieceCount(); ++piece) {
        if (!isPlaced(piece)) return false;
    }
    // A level without pieces does not count as won.
    return getPieceCount() > 0;
}

// The hint

void PuzzleScreen::giveHint() {
    if (step_ != Step::Idle || isEditing()) return;
    std::vector<int> misplaced;
    for (int piece = 0; piece < getPieceCount(); ++piece) {
        // A piece that lies on the board in a wrong place counts as misplaced too.
        if (!isAtSolution(piece)) misplaced.push_back(piece);
    }
    if (misplaced.empty()) return;
    // All of them leave first, so that none blocks the place that another one needs.
    for (const int piece : misplaced) returnToTray(piece);
    if (GVDataManager::sharedManager()->getGoldNum() < kHintPrice) {
        return GameUtils::showGoldDialog(this, scene_, {}, hintStartsVideo());
    }

    // In a sound level the first piece fits. One that does not costs nothing.
    for (const int piece : misplaced) {
        // `dragToSolution` and `canDrop` work on the selected piece. If pieces 1 and 3 are
        // misplaced and 1 does not fit, it goes back unpaid and 3 is tried.
        selected_ = piece;
        dragToSolution();
        if (canDrop()) {
            addGold(-kHintPrice);
            updateUI();
            // The drop itself is left to `runStep`; until then this step refuses touches and a
            // second hint.
            step_ = Step::JudgeDrop;
            return;
        }
        returnToTray(std::exchange(selected_, kNoPiece));
    }
}

// The guide

void PuzzleScreen::updateGuideMode() {
    clearSolutionMarks();
    std::optional<GuidePath> path;
    if (guideOn_ && guidePiece_ < getPieceCount()) path = markSolution(guidePiece_);
    // The guide lasts only while there is a path to show. With 5 pieces it ends when `guidePiece_`
    // reaches 5, or earlier if `markSolution` finds none.
    guideOn_ = path.has_value();
    if (path) {
        showGuideHand(*path);
    } else if (guideHand_) {
        // The pointer is cleared along with the removal, so a later guide loads a new hand.
        std::exchange(guideHand_, nullptr)->removeFromParent();
    }
    showGuideControls();
}

void PuzzleScreen::showGuideHand(const GuidePath& path) {
    if (!guideHand_) {
        guideHand_ = loadScene("ctrl_hand.jxe");
        // If the hand cannot be loaded, the guide goes on with its marks alone.
        if (!guideHand_) return;
        guideHand_->setLocalZOrder(kHandZOrder);
        stage_->addChild(guideHand_);
    }
    if (Node* start = findPart(guideHand_, "start")) start->setPosition(path.start);
    if (Node* end = findPart(guideHand_, "end")) end->setPosition(path.end);
    guideHand_->setVisible(true);
    guideHand_->playAnimation("default");
}

void PuzzleScreen::showGuideControls() {
    setPartVisible(scene_, "btn_tip", !guideOn_);
    setPartVisible(scene_, "btn_pause", !guideOn_);
    setPartVisible(scene_, "label_guide_tip", guideOn_);
    if (JXAnimNode* skipOrInvite = findNestedScene(scene_, "anim_node")) {
        skipOrInvite->playAnimation(guideOn_ ? "skip" : "default");
        skipOrInvite->setDelegate(this);
        // One node serves as skip button or invitation. On the first level it is hidden once the
        // guide is over.
        skipOrInvite->setVisible(guideOn_ || getLevelIndex() != kGuidedLevel);
    }
}

}  // namespace quorrix
