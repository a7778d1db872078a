/*
 * Keeps three kinds of booster record in the save: plain stocks with a cache count, one timer per
 * booster, and a list of grants that last a day. Stocks and timers are array entries indexed by
 * booster. Each grant is its own dictionary of type, time and amount, so several of one type can
 * run side by side and are summed when asked for. Grants leave the list only when they are used up
 * or when clearTLBoosterByTime is called, so that call has to come before the amounts are relied
 * on.
 */
#include "data/records/player/Boosters.h"

#include <array>

#include "data/store/Calendar.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

// Serves both as the value of a missing entry and as the mark stopBoosterTimer writes, so
// resetBoosterTimer treats the two alike.
constexpr int kNoTimer = -1;
constexpr ArrayKey kStocks{"boosters", -2, 0, Effect::Count};
constexpr ArrayKey kCache{"boosterCacheNum", 0, 0, Effect::Count};
constexpr ArrayKey kTimers{"boostertime", kNoTimer, kNoTimer, Effect::None};
constexpr std::array kTimerSeconds{6 * kSecondsPerHour, 12 * kSecondsPerHour, 18 * kSecondsPerHour};

// The boosters that last a day: a list of grants.
constexpr char kGrants[] = "tls";
constexpr char kType[] = "type";
// The moment the grant was made, not the moment it ends.
constexpr char kTime[] = "time";
constexpr char kAmount[] = "num";

/// The position of the type's oldest grant, or -1.
int oldestGrant(const Array& grants, int type) {
    int oldest = -1;
    for (int i = 0; i < grants.size(); ++i) {
        const Fields grant(grants.at<Dictionary>(i));
        if (grant.findNumber(kType) != type) continue;
        // The strict comparison keeps the earlier position when two grants have the same time.
        if (oldest < 0 || grant.number(kTime) < grants.at<Dictionary>(oldest)->getInt(kTime)) oldest = i;
    }
    return oldest;
}

}  // namespace

int Boosters::getBoosterAmount(int booster) { return save().read(kStocks, booster); }
void Boosters::setBoosterAmount(int booster, int amount) { save().write(kStocks, booster, amount); }
void Boosters::addItem(int booster, int amount) { save().add(kStocks, booster, amount); }
// Testing for more than 0 rules out both an empty stock and the -2 of a missing one.
bool Boosters::isBoosterUsable(int booster) { return getBoosterAmount(booster) > 0; }
int Boosters::getBoosterCacheNum(int booster) { return save().read(kCache, booster); }
void Boosters::setBoosterCacheNum(int booster, int amount) { save().write(kCache, booster, amount); }

int Boosters::getBoosterTime(int booster) { return save().read(kTimers, booster); }
void Boosters::stopBoosterTimer(int booster) { save().write(kTimers, booster, kNoTimer); }
int Boosters::getBoosterDefaultTime(int booster) { return elementOr(kTimerSeconds, booster); }

void Boosters::resetBoosterTimer(int booster) {
    const int* seconds = findAt(kTimerSeconds, booster);
    // Only boosters 0 to 2 have a duration. A timer whose end has passed still holds that time, so
    // it must be stopped before it can start again.
    if (!seconds || getBoosterTime(booster) != kNoTimer) return;
    // Stores the end, not the start: booster 1 started at 1000 gets 1000 + 43200 = 44200.
    save().write(kTimers, booster, saturatingAdd(Calendar::getCurrentTime(), *seconds));
    addSaveExp();
}

void Boosters::addBoosterAmountByTimeLimit(int type, int amount) {
    auto grant = dictionaryOf({{kType, type}, {kTime, Calendar::getCurrentTime()}, {kAmount, amount}});
    save().ensure<Array>(kGrants).append(grant);
    addSaveExp();
}

void Boosters::removeBoosterAmountByTimeLimit(int type, int amount) {
    auto* grants = save().find<Array>(kGrants);
    if (!grants) return;
    const int oldest = oldestGrant(*grants, type);
    if (const Fields grant(grants->at<Dictionary>(oldest)); grant && grant.number(kAmount) > amount) {
        grant.set(kAmount, grant.number(kAmount) - 1);
    } else {
        grants->removeAt(oldest);
    }
    addSaveExp();
}

// Age is not looked at, so a grant older than a day counts until it is cleared.
int Boosters::getBoosterAmountByTimeLimit(int type) {
    int total = 0;
    for (const Fields& grant : recordsIn(save().find<Array>(kGrants))) {
        if (grant.findNumber(kType) == type) total = saturatingAdd(total, grant.number(kAmount));
    }
    return total;
}

int Boosters::getBoosterLeftTimeByTL(int type) {
    const auto* grants = save().find<Array>(kGrants);
    // This is the time of the grant itself; a caller that wants the time left must add a day and
    // subtract the current time.
    return grants ? Fields(grants->at<Dictionary>(oldestGrant(*grants, type))).number(kTime, -1) : -1;
}

void Boosters::clearTLBoosterByTime() {
    auto* grants = save().find<Array>(kGrants);
    if (!grants) return;
    const int dayAgo = saturatingSub(Calendar::getCurrentTime(), kSecondsPerDay);
    // Runs backwards because a removal shifts the later entries down, which would make a forward
    // loop skip one.
    for (int i = grants->size() - 1; i >= 0; --i) {
        if (Fields(grants->at<Dictionary>(i)).number(kTime) <= dayAgo) grants->removeAt(i);
    }
}

}  // namespace quorrix
