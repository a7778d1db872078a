/*
 * Prices the next relive and refills the daily relives by video. The price depends on two counts:
 * the saved number of relives decides whether the first is free, and the in-memory number in a row
 * picks the price.
 */
#include "data/records/levels/Relives.h"

#include <algorithm>
#include <array>

#include "data/store/Calendar.h"
#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr IntKey kRelives{"reliveNum", 0, Effect::None};
constexpr IntKey kVideoRelivesLeft = clampedKey("reliveUseAdNum");
constexpr IntKey kVideoRelivesDate = clampedKey("lastReliveUseAdDate");

/// By the number of relives in a row before this one; the last price holds from there on.
constexpr std::array kPrices{50, 40, 35, 30, 25};
constexpr int kVideoRelivesPerDay = 3;

}  // namespace

int Relives::getReliveGoldNum() {
    const bool inEvent =
        (isHolidayActivityStart() && getIsHolidayGameing()) || getIsWeekActivityGameing() || getIsMatchGameing();
    if (!inEvent && getReliveNum() == 0) return 0;
    // No relive in a row costs 50, two cost 35, and five or more cost 25. A negative count is
    // priced like 0.
    return elementOr(kPrices, std::max(continueReliveNum_, 0), kPrices.back());
}

void Relives::checkReliveUseAdDataRefresh() {
    const int today = Calendar::getCurDate();
    // A stored date later than today also stops the refill.
    if (getLastReliveUseAdDate() >= today) return;
    // Sets the number to 3 instead of adding, so unused relives do not pile up.
    setReliveUseAdNum(kVideoRelivesPerDay);
    // Without the new date, each further call that day would refill again.
    setLastReliveUseAdDate(today);
    cleanLevelLoseCountToday();
    saveGame();
}

int Relives::getReliveNum() { return save().read(kRelives); }
void Relives::setReliveNum(int count) { save().write(kRelives, count); }
int Relives::getReliveUseAdNum() { return save().read(kVideoRelivesLeft); }
void Relives::setReliveUseAdNum(int count) { save().write(kVideoRelivesLeft, count); }
int Relives::getLastReliveUseAdDate() { return save().read(kVideoRelivesDate); }
void Relives::setLastReliveUseAdDate(int date) { save().write(kVideoRelivesDate, date); }

}  // namespace quorrix
