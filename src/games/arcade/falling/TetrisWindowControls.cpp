// The moves, and the gestures and buttons that ask for them.

#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/GVSound.h"
#include "engine/base/Numbers.h"
#include "engine/nodes/Director.h"
#include "games/arcade/falling/TetrisWindow.h"
#include "games/common/SceneEffect.h"
#include "scene/core/JXACreator.h"

namespace quorrix {
namespace {

/// A finger that strays no further is tapping; a swipe must be longer.
constexpr float kTapSlack = 30;
constexpr float kDragPerColumn = 36;
/// How far beyond the window's sides a touch may begin.
constexpr float kSideReach = 1000;

// Upward is positive y here, so a stroke of (10, -50) passes: 50 exceeds 10 and its length is
// about 51. A stroke of (50, -40) fails because it leans sideways.
bool isSwipeDown(Vec2 stroke) { return -stroke.y > std::abs(stroke.x) && glm::length(stroke) > kTapSlack; }

}  // namespace

void TetrisWindow::rotateBlock() { steer(&TBlock::rotate, "rotate.mp3"); }
void TetrisWindow::moveLeft() { steer(&TBlock::moveLeft, "move.mp3"); }
void TetrisWindow::moveRight() { steer(&TBlock::moveRight, "move.mp3"); }

// Shared by the buttons and by the tap. The result of the move is ignored, so the sound plays even
// when the piece is blocked; dragging, in onTouchMoved(), plays it for successful moves only.
void TetrisWindow::steer(bool (TBlock::*move)(), const char* sound) {
    if (!block_) return;
    (*block_.*move)();
    updateGhostBlock();
    GVSound::playEffect(sound);
}

void TetrisWindow::moveDown() {
    if (!block_) return;
    // Without a wait left, the next update runs fall() at once, which finds no room below the
    // dropped piece and lands it.
    turnDelay_ = 0;
    if (const int rows = block_->drop(); rows > 0) {
        addScore(rows);
        // Kept until land() calls showTipScore(), so the points for the drop and for the cleared
        // rows appear as one number.
        tipScore_ += rows;
    }
    showImpact();
}

void TetrisWindow::showImpact() {
    Node* parent = findPart(scene_, "scene_parent");
    if (parent) parent->runAction(JXANIM::JXACreator::getInstance()->createAction("shake.act"));
    GVSound::playEffect("fast_down.mp3");
    const Vec2 middle = well_->convertGridToPosition(block_->place()) + block_->getBoundBox().center();
    showEffect(parent, {.scene = "down.jxe", .position = middle});
}

// The finger

bool TetrisWindow::isLevelWithWell(Vec2 point) const {
    const Node* grid = findPart(scene_, "grid");
    if (!grid) return false;
    const Vec2 local = grid->convertToNodeSpace(point);
    return local.x >= -kSideReach && local.x <= Director::getInstance().getWinSize().width + kSideReach &&
           local.y >= 0 && local.y <= grid->getContentSize().height;
}

bool TetrisWindow::onTouchBegan(Touch* touch, Event* event) {
    // The finger is taken last, so a touch that starts above or below the well leaves finger_
    // free.
    if (!isLevelWithWell(touch->getLocation()) || !takeFinger(touch, event)) return false;
    touchStart_ = touch->getLocation();
    isTap_ = true;
    // Compared in onTouchEnded(), so that a touch begun on one piece cannot turn or drop its
    // successor.
    touchedBlock_ = block_;
    GVSound::playEffect("take.mp3");
    return true;
}

void TetrisWindow::onTouchMoved(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    const Vec2 stroke = touch->getLocation() - touchStart_;
    // Once lost, the tap does not come back, even if the finger returns to where it began.
    if (glm::length(stroke) > kTapSlack) isTap_ = false;
    // A stroke of 72 gives 72 / 36 = 2 columns. Saturating to int8_t also bounds the loop below.
    const int columns = saturate<int8_t>(stroke.x / kDragPerColumn);
    if (!block_ || columns == 0) return;

    for (int i = 0; i < std::abs(columns); ++i) {
        if (columns > 0 ? block_->moveRight() : block_->moveLeft()) GVSound::playEffect("move.mp3");
    }
    updateGhostBlock();
    // Measuring restarts here even if the piece was blocked, so the same stretch of the drag is
    // not counted twice.
    touchStart_ = touch->getLocation();
}

void TetrisWindow::onTouchEnded(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    // Released before the checks below, since an early return would otherwise leave the screen
    // following a finger that has gone.
    finger_.release();
    if (!block_ || touchedBlock_.get() != block_.get()) return;
    if (std::exchange(isTap_, false)) {
        rotateBlock();
    } else if (step_ == Step::Fall && isSwipeDown(touch->getLocation() - touchStart_)) {
        moveDown();
    }
}

void TetrisWindow::onTouchCancelled(Touch* touch, Event*) {
    if (finger_.is(*touch)) finger_.release();
}

// The buttons

void TetrisWindow::onTouchUp(JXAnimNode* player, Event* event, Node* node, const std::string& name) {
    GameScreen::onTouchUp(player, event, node, name);
    // A second finger may have held a button since before the pause.
    if (paused_) return;
    if (name == "btn_down") moveDown();
    if (name == "btn_rotate") rotateBlock();
    if (name == "btn_left") moveLeft();
    if (name == "btn_right") moveRight();
}

void TetrisWindow::onTouchDown(Event*, Node*, const std::string& name) {
    if (name == "play_again" || name == "btn_reset") {
        runGame();
    } else if (name == "btn_next") {
        block_ = createRandomBlock();
        updateGhostBlock();
    }
}

}  // namespace quorrix
