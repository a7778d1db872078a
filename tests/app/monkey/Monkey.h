#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/monkey/Places.h"
#include "app/monkey/WaywardJava.h"
#include "engine/base/Random.h"
#include "support/Harness.h"

namespace quorrix::test {

/// Plays the whole app at random, and fails the test at the first thing that must never happen: a game that has
/// stopped answering, a screen without a way back to the menu, a closed screen that lives on, or progress that falls.
/// The seed decides everything, the language, the screen's shape and the first save too.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// Visits every place, and goes round again until that many frames have run. Stops when a check has failed.
    void run(long frames);
    /// How often each page and dialog came up.
    const std::map<std::string, int>& reached() const { return reached_; }

private:
    struct Deed {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };

    static constexpr int kFingers = 3;
    static const Deed kDeeds[];

    void visit(const Place& place);
    void performADeed();
    void step(int frames = 1);
    void restart();
    bool oneIn(int chances) { return random_.between(1, chances) == 1; }

    // MonkeyDeeds.cpp

    void playToTheEnd();
    void play();
    void tapButton();
    void tapAnywhere();
    void tapTwoButtonsAtOnce();
    void dragAnywhere();
    void holdFingerDown();
    void moveOrLiftHeldFinger();
    void pinch();
    void pressBack();
    void idle();
    void stall();
    void leaveAndComeBack();
    void bePausedByJava();
    void changeDate();
    void hearAnswer() { java_.answerARequest(); }
    void hearUnasked() { java_.speakUnasked(); }
    void changeAdverts() { java_.changeAdverts(); }

    void makeAMove();
    void getHelp();
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frames);
    void liftAllFingers();
    /// Between two heights, given as fractions of the screen's.
    Vec2 somePoint(float lowest = 0, float highest = 1);
    Vec2 someButton();

    // MonkeyChecks.cpp

    void noteWhatIsOpen();
    void checkProgress();
    void checkPageAnswers();
    bool answersAFinger();
    void checkWayToMenu();
    void checkClosedScreensAreGone();
    void fail(const std::string& what);

    const std::uint64_t seed_;
    Random random_;
    Harness game_;
    WaywardJava java_;
    long frame_ = 0;
    /// Finger 0 makes the gestures; the others stay down across them.
    std::set<int> heldFingers_;

    std::map<std::string, int> reached_;
    std::vector<Weak<Node>> seenScreens_;
    std::vector<int> progress_;
    std::deque<std::string> lastDeeds_;
};

}  // namespace quorrix::test
