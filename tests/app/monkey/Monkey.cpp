/*
 * Drives the random player: it opens places in turn, performs weighted random deeds there and
 * checks the game afterwards. The seed fixes the device, the first save and the draws, so a
 * failing run can be repeated with the same seed. Frames are counted in one stepping routine,
 * which also notes what is open, so deeds should advance the game through it.
 */
#include "app/monkey/Monkey.h"

#include <gtest/gtest.h>

#include "app/monkey/Sight.h"
#include "engine/base/Text.h"
#include "ui/Gold.h"

namespace quorrix::test {
namespace {

constexpr const char* kLanguages[] = {"en", "pt", "zh-Hans"};
// The repeated shape is deliberate in effect: odd seeds, the rich players, only reach the second
// and fourth entries, so without it they would miss 375 by 667.
constexpr Size kScreens[] = {{375, 667}, {375, 812}, {500, 667}, {375, 667}};
constexpr int kNearChapterEnd = 47;
constexpr int kNearLastLevel = 346;
constexpr int kShortestVisit = 200;
constexpr int kLongestVisit = 1500;
constexpr int kFramesBetweenPictures = 150;
constexpr float kPictureScale = 0.25f;
constexpr size_t kDeedsRemembered = 25;

// Three languages and four screen entries share no factor, so twelve consecutive seeds cover all
// the pairs. Seed 7 gives pt and the fourth screen.
Device deviceFor(std::uint64_t seed) {
    return {.language = kLanguages[seed % std::size(kLanguages)],
            .screen = kScreens[seed % std::size(kScreens)],
            .seed = seed,
            .videoReady = true};
}

/// A newcomer meets the guides and runs out of gold; a rich player buys hints and revives, and so gets further.
bool isNewcomer(std::uint64_t seed) { return seed % 2 == 0; }

Save saveFor(std::uint64_t seed) {
    if (isNewcomer(seed)) return Save::firstRun();
    // Odd seeds alternate which puzzle starts near the last level. Seed 7 is swapped:
    // DragBlockPuzzle starts at 47 and JigsawPuzzle at 346.
    const bool swapped = seed % 4 == 3;
    return Save()
        .gold(100'000)
        .level(GameType::DragBlockPuzzle, swapped ? kNearChapterEnd : kNearLastLevel)
        .level(GameType::JigsawPuzzle, swapped ? kNearLastLevel : kNearChapterEnd);
}

}  // namespace

// The weights add up to 100, so each reads as a percentage; the draw sums them afresh and does not
// depend on that total.
const Monkey::Deed Monkey::kDeeds[] = {
    {"play", 30, &Monkey::play},
    {"tap a button", 14, &Monkey::tapButton},
    {"tap anywhere", 6, &Monkey::tapAnywhere},
    {"tap two buttons at once", 4, &Monkey::tapTwoButtonsAtOnce},
    {"drag anywhere", 6, &Monkey::dragAnywhere},
    {"hold a finger down", 4, &Monkey::holdFingerDown},
    {"move or lift a held finger", 12, &Monkey::moveOrLiftHeldFinger},
    {"pinch", 1, &Monkey::pinch},
    {"press back", 3, &Monkey::pressBack},
    {"idle", 8, &Monkey::idle},
    {"stall", 1, &Monkey::stall},
    {"leave and come back", 1, &Monkey::leaveAndComeBack},
    {"be paused by Java", 1, &Monkey::bePausedByJava},
    {"change the date", 1, &Monkey::changeDate},
    {"hear an answer", 5, &Monkey::hearAnswer},
    {"hear something unasked", 2, &Monkey::hearUnasked},
    {"change the adverts", 1, &Monkey::changeAdverts},
};

// Members are built in the order of their declaration, and java_ needs both game_ and random_, so
// it must stay declared after them.
Monkey::Monkey(std::uint64_t seed)
    : seed_(seed), random_(~seed), game_(saveFor(seed), deviceFor(seed)), java_(game_.java(), random_) {}

void Monkey::run(long frames) {
    const auto places = allPlaces();
    // The first round is completed even if the frames run out, so a small count still visits all
    // the places.
    for (size_t visits = 0; visits < places.size() || frame_ < frames; ++visits) {
        visit(places[visits % places.size()]);
        if (testing::Test::HasFailure()) return;
    }
}

void Monkey::visit(const Place& place) {
    place.open(game_);
    step();
    if (nameOf(*game_.page()) != place.name) return fail(concat(place.name, " does not open"));

    if (oneIn(2)) playToTheEnd();
    // Or the purchases that keep arriving would pay for every revive and hint.
    if (isNewcomer(seed_) && oneIn(2)) addGold(-game_.gold());
    const long end = frame_ + random_.between(kShortestVisit, kLongestVisit);
    while (frame_ < end && !testing::Test::HasFailure()) performADeed();

    // A finger left down would carry over into the restart or the checks that follow.
    liftAllFingers();
    if (oneIn(6)) return restart();
    if (oneIn(2)) checkPageAnswers();
    checkWayToMenu();
    // Otherwise the open requests are answered on some later screen.
    if (oneIn(2)) checkClosedScreensAreGone();
}

void Monkey::performADeed() {
    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.weight;
    const Deed* deed = kDeeds;
    // Subtracts weights until the draw is used up. A draw of 30 stops at "play"; 31 leaves 1 and
    // stops at "tap a button". The draw is at most the total, so the walk ends inside the table.
    for (int draw = random_.between(1, total); (draw -= deed->weight) > 0;) ++deed;

    // Recorded before the deed runs, so that a deed which fails is itself in the list.
    lastDeeds_.push_back(concat(frame_, ": ", deed->name, " on ", nameOf(*game_.page()), ' ', game_.dialog()));
    if (lastDeeds_.size() > kDeedsRemembered) lastDeeds_.pop_front();
    (this->*deed->perform)();
    checkProgress();
}

void Monkey::step(int frames) {
    for (; frames > 0; --frames) {
        game_.step();
        noteWhatIsOpen();
        if (++frame_ % kFramesBetweenPictures == 0) Picture::ofScene(kPictureScale);
    }
}

/// Half the time the process is killed: what the Java side holds at that moment must have all the progress.
void Monkey::restart() {
    checkProgress();
    if (oneIn(2)) {
        game_.closeWindow();
        game_.background();
    }
    // Starts again from the text that the Java side holds, not from anything in memory, so
    // progress that was not handed over is lost and the check below can notice it.
    game_.restart(Save::text(game_.java().save), random_.next());
    java_.answerAllRequests();
    checkProgress();
}

}  // namespace quorrix::test
