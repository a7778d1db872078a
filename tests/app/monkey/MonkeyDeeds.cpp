// What the monkey does. Few deeds wait for anything, so most of them meet a dialog or a turn half-way.

#include <algorithm>
#include <bit>
#include <set>
#include <string_view>
#include <utility>

#include "app/monkey/Monkey.h"
#include "app/monkey/Sight.h"
#include "engine/nodes/Director.h"
#include "games/arcade/tapmerge/SLTWindow.h"
#include "games/common/level/PuzzleScreen.h"
#include "games/levels/pixels/FillPixelWindow.h"
#include "platform/entries/GameEntries.h"
#include "ui/layer/XDialog.h"

namespace quorrix::test {
namespace {

/// Every game has its pieces in the lowest part of the screen and its board above them.
constexpr float kTrayTop = 0.3f;
constexpr float kBoardBottom = 0.15f;
constexpr float kBoardTop = 0.82f;
/// The longest step that the frame loop lets through.
constexpr float kStallSeconds = 0.1f;
constexpr char kHintButton[] = "btn_tip";
constexpr char kReplayButton[] = "btn_5";
constexpr int kLongestGame = 6000;
constexpr std::string_view kEndings[] = {"dlg_relife.jxe", "dlg_game_failed.jxe", "dlg_next_level.jxe"};

Director& director() { return Director::getInstance(); }

/// No monkey would ever hit all of a picture's pixels with the right colour.
void finishPicture(FillPixelWindow& painter) {
    std::set<ColorKey> colors;
    for (int index = 0; index < kPictureSide * kPictureSide; ++index) {
        const Pixel pixel = Pixel::fromIndex(index);
        const auto color = std::bit_cast<Color4B>(painter.getPixelFromOrigin(pixel));
        if (color.a == 0) continue;
        painter.setPixels(pixel, false, color.rgb(), Fill::Right);
        colors.insert(keyOf(color));
    }
    for (const ColorKey color : colors) painter.updateCompletedStateOfColorButton(color, true);
}

}  // namespace

// Fingers

Vec2 Monkey::somePoint(float lowest, float highest) {
    return Vec2{random_.unit(), random_.real(lowest, highest)} * director().getWinSize().vec();
}

/// Mostly of the top dialog, but the buttons that it covers are tried too.
Vec2 Monkey::someButton() {
    Node* root = XDialog::getTopDialog();
    if (!root || oneIn(8)) root = director().getRunningScene();
    const std::vector<Node*> buttons = buttonsOf(*root);
    return buttons.empty() ? somePoint() : Harness::centerOf(buttons[random_.between(0, int(buttons.size()) - 1)]);
}

void Monkey::tap(Vec2 point) {
    game_.press(point);
    step(random_.between(0, 1));
    game_.release();
    step(random_.between(0, 3));
}

void Monkey::drag(Vec2 from, Vec2 to, int frames) {
    game_.press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        game_.move(glm::mix(from, to, float(frame) / float(frames)));
        if (oneIn(400)) pressBack();
        if (oneIn(30)) moveOrLiftHeldFinger();
        step();
    }
    oneIn(20) ? game_.cancel() : game_.release();
    step(random_.between(0, 2));
}

/// One of the moves that games are made of: a tap on the board, a swipe down, or a drag up from the tray.
void Monkey::makeAMove() {
    const Vec2 onBoard = somePoint(kBoardBottom, kBoardTop);
    const Vec2 inTray = somePoint(0, kTrayTop);
    if (oneIn(3)) return tap(onBoard);
    oneIn(5) ? drag(onBoard, {onBoard.x, inTray.y}, 2) : drag(inTray, onBoard, 1);
}

void Monkey::play() {
    if (openMessageBox()) return pressBack();
    if (XDialog::getTopDialog()) {
        step(random_.between(0, 30));
        return tapButton();
    }
    for (int moves = random_.between(1, 20); moves > 0 && !XDialog::getTopDialog(); --moves) makeAMove();
}

/// Left to its whims, a monkey seldom stays in a game until it is lost or a level is won.
void Monkey::playToTheEnd() {
    const Weak<XBaseWindow> page = game_.page();
    if (!game_.page<GameScreen>() && !game_.page<SLTWindow>()) return;
    for (const long end = frame_ + kLongestGame; frame_ < end && game_.page() == page.get();) {
        if (std::ranges::count(kEndings, game_.dialog()) != 0) return;
        if (XDialog::closeTopDialog()) {
            step();
        } else if (game_.page<LevelScreen>() && oneIn(5)) {
            getHelp();
        } else {
            makeAMove();
        }
    }
}

/// No level is solved by chance: this takes a hint, skips the guide that hides the hints, or finishes the picture.
void Monkey::getHelp() {
    if (auto* painter = game_.page<FillPixelWindow>()) {
        if (painter->getReplayState() != FillPixelWindow::Replay::None) return idle();
        finishPicture(*painter);
        tap(game_.centerOf(kReplayButton));
    } else if (game_.shows(kHintButton)) {
        game_.java().completePurchase(PuzzleScreen::kHintPrice);
        tap(game_.centerOf(kHintButton));
    } else if (oneIn(5)) {
        tapButton();
    }
}

/// Now and then the same button again, at once.
void Monkey::tapButton() {
    const Vec2 button = someButton();
    do tap(button);
    while (oneIn(4));
}

void Monkey::tapAnywhere() { tap(somePoint()); }

void Monkey::tapTwoButtonsAtOnce() {
    game_.press(someButton(), 0);
    game_.press(someButton(), kFingers);
    game_.release(0);
    step(oneIn(2) ? 0 : random_.between(1, 40));
    game_.release(kFingers);
}

void Monkey::dragAnywhere() {
    const Vec2 from = oneIn(4) ? someButton() : somePoint();
    // A mouse that is held goes on reporting outside the window.
    const Vec2 to = oneIn(8) ? somePoint(-1, 2) * Vec2(oneIn(2) ? 3 : -2, 1) : somePoint();
    drag(from, to, random_.between(1, 12));
}

void Monkey::holdFingerDown() {
    const int finger = random_.between(1, kFingers - 1);
    if (heldFingers_.insert(finger).second) game_.press(oneIn(2) ? someButton() : somePoint(), finger);
}

void Monkey::moveOrLiftHeldFinger() {
    const int finger = random_.between(1, kFingers - 1);
    if (!heldFingers_.contains(finger)) return;
    if (oneIn(4)) return game_.move(somePoint(), finger);
    oneIn(5) ? game_.cancel(finger) : game_.release(finger);
    heldFingers_.erase(finger);
}

/// The two fingers may start or end on one point.
void Monkey::pinch() {
    const Vec2 still = somePoint(kBoardBottom, kBoardTop);
    const Vec2 from = oneIn(4) ? still : somePoint();
    const Vec2 to = oneIn(4) ? still : somePoint();
    game_.press(still, kFingers);
    drag(from, to, random_.between(1, 6));
    game_.release(kFingers);
}

void Monkey::liftAllFingers() {
    for (const int finger : std::exchange(heldFingers_, {})) game_.release(finger);
}

void Monkey::pressBack() {
    director().getInput().dispatchKeyPressed(KeyCode::Back);
    director().getInput().dispatchKeyReleased(KeyCode::Back);
    step(random_.between(0, 2));
}

// Time and the app's life

void Monkey::idle() { step(random_.between(1, oneIn(8) ? 150 : 20)); }

void Monkey::stall() {
    for (int frames = random_.between(1, 20); frames > 0; --frames) director().step(kStallSeconds);
}

/// Videos and shares cover the game, so their answers often come while it is away.
void Monkey::leaveAndComeBack() {
    director().getInput().cancelTouches();
    heldFingers_.clear();
    game_.background();
    if (oneIn(2)) java_.answerARequest();
    if (oneIn(4)) changeDate();
    game_.foreground();
}

/// Input still arrives while time stands still.
void Monkey::bePausedByJava() {
    enter(Java_com_zarvell_apphelper_SNSGameHelper_pauseGame, JNI_TRUE);
    oneIn(2) ? tapButton() : play();
    enter(Java_com_zarvell_apphelper_SNSGameHelper_pauseGame, JNI_FALSE);
}

void Monkey::changeDate() { game_.skipDays(oneIn(2) ? 1 : random_.between(-40, 40)); }

}  // namespace quorrix::test
