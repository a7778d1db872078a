// What the monkey holds the app to.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/monkey/Monkey.h"
#include "app/monkey/Sight.h"
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "games/arcade/crash/CrashScreen.h"
#include "games/arcade/falling/TetrisWindow.h"
#include "games/arcade/tapmerge/SLTWindow.h"
#include "games/common/level/PuzzleScreen.h"
#include "games/grid/drag/DragScreen.h"
#include "games/grid/merge/MergeScreen.h"
#include "ui/layer/XDialog.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

/// Longer than a dialog takes to slide in or out.
constexpr int kMoment = 35;
/// In moments: longer than the slowest turn, or the deepest pile of pages and dialogs, takes.
constexpr int kPatience = 60;
constexpr float kProbePitch = 15;
constexpr Vec2 kProbeStroke{45, 45};

/// The experience, and each game's best score and highest level.
std::vector<int> storedProgress() {
    UserDataManager* store = UserDataManager::getInstance();
    std::vector<int> progress{store->getUserExp()};
    for (int type = 0; type <= int(GameType::FillPixels); ++type) {
        progress.push_back(store->getBestScore(GameType{type}));
        progress.push_back(store->getCurrentLevel(GameType{type}));
    }
    return progress;
}

/// Whether the page, with no dialog over it, waits for a move that can be made.
bool awaitsAMove(XBaseWindow* page) {
    if (auto* game = dynamic_cast<GameScreen*>(page); game && game->isPaused()) return false;
    if (auto* game = dynamic_cast<DragScreen*>(page)) return game->isSettled() && !game->isGameOver();
    if (auto* game = dynamic_cast<MergeScreen*>(page)) return game->isSettled() && !game->isGameOver();
    if (auto* game = dynamic_cast<CrashScreen*>(page)) return game->isIdle() && game->checkAllGrids();
    if (auto* game = dynamic_cast<TetrisWindow*>(page)) return game->getBlock() != nullptr;
    if (auto* game = dynamic_cast<PuzzleScreen*>(page)) return !game->isGameOver();
    if (auto* game = dynamic_cast<SLTWindow*>(page)) {
        return game->isWaitingForTap() && !game->isPaused() && !game->isGameOver();
    }
    return true;
}

/// Points all over the page, but on none of its buttons.
std::vector<Vec2> pointsBesideButtons(Node& page) {
    const std::vector<Node*> buttons = buttonsOf(page);
    const Size screen = Director::getInstance().getWinSize();
    std::vector<Vec2> points;
    for (float y = kProbePitch; y < screen.height; y += kProbePitch) {
        for (float x = kProbePitch; x < screen.width; x += kProbePitch) {
            const auto isHit = [&](const Node* button) { return button->containsWorldPoint({x, y}); };
            if (std::ranges::none_of(buttons, isHit)) points.emplace_back(x, y);
        }
    }
    return points;
}

}  // namespace

void Monkey::noteWhatIsOpen() {
    for (Node* screen : std::initializer_list<Node*>{game_.page(), XDialog::getTopDialog(), openMessageBox()}) {
        if (!screen || std::ranges::find(seenScreens_, screen, &Weak<Node>::get) != seenScreens_.end()) continue;
        std::erase_if(seenScreens_, [](const Weak<Node>& seen) { return !seen; });
        seenScreens_.emplace_back(screen);
        ++reached_[nameOf(*screen)];
    }
}

void Monkey::checkProgress() {
    const std::vector<int> before = std::exchange(progress_, storedProgress());
    if (!before.empty() && !std::ranges::equal(before, progress_, std::less_equal{})) {
        fail(concat("progress fell from ", testing::PrintToString(before), " to ", testing::PrintToString(progress_)));
    }
    if (game_.gold() < 0) fail("the gold is below zero");
}

/// Backs out of the dialogs until a page answers a finger. Backing out of a lost game leads to another page.
void Monkey::checkPageAnswers() {
    for (int moments = 0; moments < kPatience; ++moments) {
        if (openMessageBox() || XDialog::getTopDialog()) {
            pressBack();
        } else if (awaitsAMove(game_.page()) && answersAFinger()) {
            return;
        }
        step(kMoment);
    }
    fail("the page has stopped answering");
}

bool Monkey::answersAFinger() {
    const Ptr<XBaseWindow> page = game_.page();
    const bool takesTaps = game_.page<CrashScreen>() || game_.page<SLTWindow>();
    const bool takesDrags = game_.page<DragScreen>() || game_.page<MergeScreen>() || game_.page<PuzzleScreen>() ||
                            game_.page<TetrisWindow>();
    // The other pages are lists, which are left through their buttons.
    if (!takesTaps && !takesDrags) return true;

    // No frame runs in here, so whatever changes is the page's answer.
    const std::vector<Vec3> pose = poseOf(*page);
    return std::ranges::any_of(pointsBesideButtons(*page), [&](Vec2 point) {
        game_.press(point);
        if (takesDrags) game_.move(point + kProbeStroke * Vec2(oneIn(2) ? 1 : -1, 0));
        const bool followed = takesDrags && poseOf(*page) != pose;
        takesDrags ? game_.cancel() : game_.release();
        return followed || !awaitsAMove(page);
    });
}

/// By the back key and the buttons in view alone: the Java side may never answer.
void Monkey::checkWayToMenu() {
    for (int moments = 0; moments < kPatience; ++moments) {
        const bool covered = openMessageBox() || XDialog::getTopDialog();
        if (!covered && game_.page<MainWindow>()) return;
        if (!openMessageBox() && game_.dialog() == "dlg_game_pause.jxe") {
            tap(game_.centerOf("exit"));
        } else if (!covered && game_.page<SLTWindow>()) {
            tap(game_.centerOf("pause"));
        } else {
            pressBack();
        }
        step(kMoment);
    }
    fail("there is no way back to the menu");
}

/// Finds what the leak sanitizer cannot: a screen that something still reachable holds on to.
void Monkey::checkClosedScreensAreGone() {
    java_.answerAllRequests();
    step(2);
    for (const Weak<Node>& screen : seenScreens_) {
        if (screen && screen.get() != game_.page()) fail(concat(nameOf(*screen.get()), " lives on behind the menu"));
    }
}

void Monkey::fail(const std::string& what) {
    if (testing::Test::HasFailure()) return;
    std::string deeds;
    for (const std::string& deed : lastDeeds_) deeds += concat("\n  ", deed);
    ADD_FAILURE() << what << " (seed " << seed_ << ", frame " << frame_ << ", on " << nameOf(*game_.page()) << ' '
                  << game_.dialog() << ")\nSee " << game_.picture().save(concat("monkey-", seed_))
                  << "\nThe last deeds:" << deeds;
}

}  // namespace quorrix::test
