/*
 * Two independent sources can make a discount run: a six-hour chance whose end time is kept in the
 * save, and the dated window inherited from EventWindows. Either one is enough, and the text for
 * the time left speaks of the window until its last day has passed, then of the chance. The
 * queries by key stand apart: they fetch and parse remote configuration on each call and do not
 * touch the save. The purchase bonuses, wheel and lucky bag times are plain save entries.
 */
#include "data/records/activity/Discounts.h"

#include <optional>

#include "data/store/SaveView.h"
#include "data/store/TextServices.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "platform/OBJCHelper.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr IntKey kChanceEnd = clampedKey("discountTime");
constexpr ArrayKey kLuckyBagTimes{"luckyBagBuyTime", 0, 1, Effect::None, IfAbsent::Create};
constexpr char kPurchaseBonuses[] = "kGoldIapBonusDic";
constexpr char kPurchaseWheel[] = "iapWheelData";

constexpr int kChanceSeconds = 6 * kSecondsPerHour;

/// The "start" or "end" of a remotely configured discount, in seconds.
std::optional<double> remoteDiscountTime(const std::string& key, const char* bound) {
    const std::string json = SNSFunction_getRemoteConfigString(key.c_str()).value_or("");
    const auto date = Fields(OBJCHelper::helper()->converJsonStrToDic(json.c_str())).findText(bound);
    // A missing date stays distinct from a time of 0, so callers pick their own answer: -1 in
    // getDiscountTimeByKey, false in the range test.
    if (!date) return std::nullopt;
    return OBJCHelper::helper()->convertStringDateTo1970Sec(date->c_str());
}

}  // namespace

int Discounts::getDiscountTime() { return save().read(kChanceEnd); }
void Discounts::setDiscountTime(int time) { save().write(kChanceEnd, time); }
// Counts from now, not from the end of a running chance, so a second call does not add up: at time
// 1000 the end becomes 1000 + 21600 = 22600. The saturating sum cannot wrap into the past.
void Discounts::addDiscountBoxChance() { setDiscountTime(saturatingAdd(Calendar::getCurrentTime(), kChanceSeconds)); }

bool Discounts::isDiscountActivityStart() {
    return Calendar::getCurrentTime() < getDiscountTime() || getDiscountWindow().contains(Calendar::today());
}

std::string Discounts::getTmpDiscountSurplusTime() {
    const int left = Calendar::getRemainTime(getDiscountTime());
    if (left == 0) return {};
    // Whole hours are rounded down: 9000 seconds give "2 H", while 7199 go to the finer format.
    return left >= 2 * kSecondsPerHour ? fill("%d H", left / kSecondsPerHour) : TextServices::getTimeString(left, true);
}

std::string Discounts::getDiscountSurplusTime() {
    const dateStruct lastDay = getDiscountWindow().end;
    // An unset window ends on an all-zero date, which today exceeds, so the chance's text is used.
    return Calendar::today() > lastDay ? getTmpDiscountSurplusTime() : timeLeftUntilEndOf(lastDay);
}

double Discounts::getDiscountTimeByKey(const std::string& key, bool start) {
    return remoteDiscountTime(key, start ? "start" : "end").value_or(-1);
}

bool Discounts::whetherUnsealDiscountFromServerByKey(const std::string& key) {
    const auto start = remoteDiscountTime(key, "start");
    const auto end = remoteDiscountTime(key, "end");
    const double now = Calendar::getCurrentTime();
    // Both bounds are inclusive, and a missing one closes the discount.
    return start && end && *start <= now && now <= *end;
}

void Discounts::resetIapBounsSaveData() {
    save().set(kPurchaseBonuses, dictionaryOf({{"gold", 0}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}}));
}

Dictionary* Discounts::getIAPWheelData() {
    if (auto* stored = save().find<Dictionary>(kPurchaseWheel)) return stored;
    // The first call stores a wheel with five items at "0", kept as text; later calls return the
    // stored one.
    const Fields wheel = save().ensureChild(kPurchaseWheel);
    for (const char* item : {"1", "5", "12", "21", "60"}) wheel.set(item, "0");
    return wheel.dictionary();
}

void Discounts::saveIAPWheelData(Dictionary* wheel) {
    // A null wheel leaves the stored one in place and skips the save.
    if (!wheel) return;
    save().set(kPurchaseWheel, wheel);
    saveGame();
}

int Discounts::getLuckyBagBuyTime(int bag) { return save().read(kLuckyBagTimes, bag); }
void Discounts::setLuckyBagBuyTime(int bag, int time) { save().write(kLuckyBagTimes, bag, time); }

}  // namespace quorrix
