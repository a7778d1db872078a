/*
 * Counters for the holiday game and the swing tree live in the save and start afresh each day,
 * while the bear draws are static and depend on nothing stored. Each check method compares its
 * stored date with today and returns at once unless the day has moved on, so it can be called
 * often, but it has to run before the counters are read on a new day. The button light combines
 * those counters with the activity window and a flag held in memory.
 */
#include "data/records/activity/HolidayEvent.h"

#include <algorithm>
#include <limits>

#include "data/store/RandomSource.h"
#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr IntKey kSugar{"sugar", 0, Effect::Count};
constexpr IntKey kChances{"holidayChanceNum", 1, Effect::Count};
constexpr IntKey kCompletions{"holidayCpmpleteNum", 0, Effect::Count};
constexpr IntKey kHighScore{"holidayHighScore", 0, Effect::Count};
constexpr IntKey kExchanges{"holidayExchangeChanceNum", 0, Effect::Count};
constexpr IntKey kExchangeDate{"holidayExchangeChanceDate", 0, Effect::Count};
constexpr int kCompletionsPerExchange = 5;
constexpr int kExchangesPerDay = 2;

constexpr IntKey kSwingsLeft{"swingTreeNum", -1, Effect::Count};
constexpr IntKey kSwingDate{"swingTreeDate", 0, Effect::Count};
constexpr IntKey kSwingsBought{"buySwingNum", 0, Effect::Count};
constexpr IntKey kSwingMoneyDraws{"swingMoneyRandomNum", 0, Effect::Count};
constexpr int kSwingsPerDay = 3;

/// A draw from 0 to 99 above `oneMoreAbove` adds a bear, and one above `twoMoreAbove` another.
struct BearOdds {
    int upToMoves;
    int fewest;
    int oneMoreAbove;
    int twoMoreAbove;
};

// Rows must stay in ascending order of upToMoves, because they are searched by bisection. The last
// row's maximum int guarantees a match for whatever count is passed, so the result can be
// dereferenced. In the first row 99 rules out a second extra bear, as no draw exceeds it.
constexpr BearOdds kBearOdds[] = {
    {5, 1, 60, 99},  {10, 1, 30, 80}, {20, 2, 20, 60}, {25, 3, 20, 60},
    {30, 4, 20, 60}, {40, 5, 20, 60}, {50, 6, 20, 60}, {std::numeric_limits<int>::max(), 7, 20, 60},
};
constexpr int kExtraMovePercent = 3;

int drawPercent() { return RandomSource::getRandom() % 100; }

}  // namespace

int HolidayEvent::getSugarNum() { return save().read(kSugar); }
void HolidayEvent::setSugarNum(int count) { save().write(kSugar, count); }
int HolidayEvent::getHolidayChanceNum() { return save().read(kChances); }
void HolidayEvent::setHolidayChanceNum(int count) { save().write(kChances, count); }
int HolidayEvent::getHolidayCpmpleteNum() { return save().read(kCompletions); }
void HolidayEvent::setHolidayCpmpleteNum(int count) { save().write(kCompletions, count); }
int HolidayEvent::getHolidayHighScore() { return save().read(kHighScore); }
void HolidayEvent::setHolidayHighScore(int score) { save().write(kHighScore, score); }
int HolidayEvent::getHolidayExchangeChanceNum() { return save().read(kExchanges); }
void HolidayEvent::setHolidayExchangeChanceNum(int count) { save().write(kExchanges, count); }
int HolidayEvent::getHolidayExchangeChanceDate() { return save().read(kExchangeDate); }
void HolidayEvent::setHolidayExchangeChanceDate(int date) { save().write(kExchangeDate, date); }

void HolidayEvent::checkActivityExchangeChance() {
    const int today = Calendar::getCurDate();
    // A stored date ahead of today also returns here, so setting the clock back and forth within
    // days already counted brings no second reset.
    if (getHolidayExchangeChanceDate() >= today) return;
    setHolidayExchangeChanceNum(0);
    setHolidayExchangeChanceDate(today);
    // Completions go with the exchanges, so the five needed for an exchange have to be made on one
    // day.
    setHolidayCpmpleteNum(0);
}

bool HolidayEvent::isHolidayButtonLight() {
    const bool canExchange =
        getHolidayCpmpleteNum() >= kCompletionsPerExchange && getHolidayExchangeChanceNum() < kExchangesPerDay;
    // Inside the window the light stays on until isPointHoliday_ is set; after that it needs five
    // completions and fewer than two exchanges. The flag is not saved, so it is false again in a
    // new object.
    return isActivitingTime() && (!isPointHoliday_ || canExchange);
}

void HolidayEvent::checkSwingTreeNum() {
    const int today = Calendar::getCurDate();
    if (getSwingTreeDate() >= today) return;
    // The count is assigned, not added: unused swings do not carry over, and three are left
    // whatever remained.
    setSwingTreeNum(kSwingsPerDay);
    setSwingTreeDate(today);
    setBuySwingTreeNumToday(0);
    setSwingMoneyRandomNum(0);
    saveGame();
}

int HolidayEvent::getSwingTreeNum() { return save().read(kSwingsLeft); }
void HolidayEvent::setSwingTreeNum(int count) { save().write(kSwingsLeft, count); }
int HolidayEvent::getSwingTreeDate() { return save().read(kSwingDate); }
void HolidayEvent::setSwingTreeDate(int date) { save().write(kSwingDate, date); }
int HolidayEvent::getBuySwingTreeNum() { return save().read(kSwingsBought); }
void HolidayEvent::setBuySwingTreeNumToday(int count) { save().write(kSwingsBought, count); }
int HolidayEvent::getSwingMoneyRandomNum() { return save().read(kSwingMoneyDraws); }
void HolidayEvent::setSwingMoneyRandomNum(int count) { save().write(kSwingMoneyDraws, count); }
std::string HolidayEvent::getSwingTreeActivitySurplusTime() const {
    return timeLeftUntilEndOf(getActivityWindow().end);
}

int HolidayEvent::getBronBearNumByUsedMoves(int moves) {
    // Zero is even, so it needs its own test to keep bears away before the first move.
    if (moves == 0 || moves % 2 != 0) return 0;
    // Picks the first row whose limit is not below the moves: 10 moves use the row for 10, and 12
    // use the row for 20.
    const BearOdds& odds = *std::ranges::lower_bound(kBearOdds, moves, {}, &BearOdds::upToMoves);
    const int draw = drawPercent();
    // One draw decides both extras, so the second implies the first. At 12 moves a draw of 20
    // gives 2 bears, 40 gives 3 and 70 gives 4.
    return odds.fewest + (draw > odds.oneMoreAbove) + (draw > odds.twoMoreAbove);
}

// Draws 0, 1 and 2 pass, three in a hundred; the number of moves has no influence.
bool HolidayEvent::checkBronBearIsAddMove(int /*moves*/) { return drawPercent() < kExtraMovePercent; }

}  // namespace quorrix
