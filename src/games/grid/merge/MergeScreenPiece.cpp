// The waiting piece of a merge game: how it is drawn, turned and dragged.

#include <utility>

#include "data/GVSound.h"
#include "engine/actions/Actions.h"
#include "games/grid/merge/MergeScreen.h"

namespace quorrix {
namespace {

// A finger that strays no farther than this from where it went down still makes a tap.
constexpr float kTapReach = 20;
constexpr float kTurnSeconds = 0.2f;

}  // namespace

Ptr<NumberPiece> MergeScreen::createRandomBlock() {
    Ptr<NumberPiece> piece = makeBlock(rules_.kinds.draw());
    // These turns act on the cells at once, without an animation.
    for (int turns = rules_.turns.draw() + rules_.extraTurns; turns > 0; --turns) piece->rotate();
    moveBlockToButton(*piece);
    return piece;
}

void MergeScreen::moveBlockToButton(Piece& piece) { piece.restOn(*blockCenter_); }

// held_ is set only when hitTestButton() has found a piece, and place() clears it as it gives the
// piece up, so a held piece is never null here.
void MergeScreen::returnHeldBlock() {
    if (std::exchange(held_, false)) moveBlockToButton(*piece_);
}

bool MergeScreen::hitTestButton(Vec2 point) const {
    const Node* button = findPart(scene_, "btn_1");
    return piece_ && button && button->containsWorldPoint(point);
}

bool MergeScreen::onTouchBegan(Touch* touch, Event* event) {
    // A touch may also begin while a merge slides. No piece waits then, so it holds nothing, but
    // if it ends as a tap once the next piece has come, it turns that piece.
    if ((step_ != Step::Idle && step_ != Step::Sliding) || !takeFinger(touch, event)) return false;
    // Completes a turn in progress, so that the piece is dragged and tested with its final cells.
    if (turning_.isRunning()) finishTurning();
    isTap_ = true;
    held_ = hitTestButton(touch->getLocation());
    if (held_) GVSound::playEffect("take.mp3");
    return true;
}

void MergeScreen::onTouchMoved(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    // Once the finger has gone too far the touch stays a drag, even if it comes back to its start.
    if (isTap_ && glm::distance(touch->getLocation(), touch->getStartLocation()) > kTapReach) {
        isTap_ = false;
        if (rules_.soundsDragStart) GVSound::playEffect("take.mp3");
    }
    if (!isTap_) updateBlock(touch->getLocation());
}

void MergeScreen::onTouchEnded(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    finger_.release();
    if (isTap_) {
        // The piece has not left the button during a tap, so it need not be put back. The tap may
        // be anywhere, not just on the button.
        held_ = false;
        if (piece_) startTurning();
    } else if (held_) {
        updateBlock(touch->getLocation());
        step_ = Step::Place;
    }
}

void MergeScreen::onTouchCancelled(Touch* touch, Event*) {
    if (!finger_.is(*touch)) return;
    finger_.release();
    returnHeldBlock();
}

void MergeScreen::updateBlock(Vec2 point) {
    if (held_) piece_->holdAbove(point, rules_.dragLift);
}

// A corner makes a quarter turn for each tap, the other kinds a half turn.
int MergeScreen::degreesPerTap() const { return piece_->type() == kCornerKind ? 90 : 180; }

void MergeScreen::startTurning() {
    turning_.run(blockCenter_, actions::rotateBy(kTurnSeconds, float(degreesPerTap())));
}

// The animation turned only the node, so the cells are turned here and the node's angle goes back
// to 0; otherwise the turn would show twice. At 60 degrees per turn, a tap of 180 calls rotate()
// three times.
void MergeScreen::finishTurning() {
    turning_.cancel();
    for (int turned = 0; turned < degreesPerTap(); turned += rules_.degreesPerTurn) piece_->rotate();
    moveBlockToButton(*piece_);
    blockCenter_->setRotation(0);
}

}  // namespace quorrix
