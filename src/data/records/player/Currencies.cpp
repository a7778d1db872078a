/*
 * Reads and writes the player's currencies, each through a key that names its save entry, its
 * fallback and the effects of a write. Gold differs from the rest: setGoldNum takes the redraw as
 * a parameter. useMoney is the one spending path here, and it checks the balance, reports the
 * purchase and then stores the remainder through setGoldNum.
 */
#include "data/records/player/Currencies.h"

#include <cstdint>
#include <cstdlib>

#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"
#include "platform/OBJCHelper.h"

namespace quorrix {
namespace {

// Has no Effect::Refresh, unlike silver, because the caller of setGoldNum chooses whether to
// redraw.
constexpr IntKey kGold{"goldbar", 0, Effect::Count};
constexpr IntKey kTickets{"ticketNum", 0, Effect::Count | Effect::Refresh, IfAbsent::Create};
constexpr IntKey kTicketWeekCache = clampedKey("ticketWeekCache");
constexpr IntKey kTicketMatchCache = clampedKey("ticketMatchCache");
constexpr IntKey kSilver{"silverbar", 0, Effect::Refresh};
// A save without this entry starts at 10, not at 0.
constexpr IntKey kMushrooms{"mushroom", 10, Effect::Count, IfAbsent::Create};
constexpr IntKey kBeans{"magicbean", 0, Effect::Count | Effect::Refresh};
constexpr IntKey kStone1{"stone1", 0, Effect::Count | Effect::Refresh};
constexpr IntKey kStone2{"stone2", 0, Effect::Count | Effect::Refresh};
constexpr IntKey kStone3{"stone3", 0, Effect::Count | Effect::Refresh};

}  // namespace

int Currencies::getGoldNum() { return save().read(kGold); }

void Currencies::setGoldNum(int gold, bool refresh) {
    save().write(kGold, gold);
    // Comes after the write so that the redraw can show the new amount.
    if (refresh) updateStatusBar();
}

bool Currencies::useMoney(int amount, const std::string& item) {
    // Widened to 64 bits first, because the magnitude of the lowest int does not fit in an int;
    // saturate then brings it down to the highest one. Amounts of 30 and -30 both cost 30.
    const int price = saturate<int>(std::abs(std::int64_t{amount}));
    const int gold = getGoldNum();
    // Leaves before the tracking call, so a refused purchase is not reported. Having exactly the
    // price is enough: 100 gold pays for 100 and leaves 0.
    if (gold < price) return false;
    OBJCHelper::helper()->trackBuyBooster(item.c_str(), price, "", 0, 0);
    setGoldNum(gold - price, true);
    return true;
}

int Currencies::getTicketNum() { return save().read(kTickets); }
void Currencies::setTicketNum(int count) { save().write(kTickets, count); }
int Currencies::getTicketWeekCache() { return save().read(kTicketWeekCache); }
void Currencies::setTicketWeekCache(int count) { save().write(kTicketWeekCache, count); }
int Currencies::getTicketMatchCache() { return save().read(kTicketMatchCache); }
void Currencies::setTicketMatchCache(int count) { save().write(kTicketMatchCache, count); }
int Currencies::getSilverNum() { return save().read(kSilver); }
void Currencies::setSilverNum(int count) { save().write(kSilver, count); }
int Currencies::getMushroomNum() { return save().read(kMushrooms); }
void Currencies::setMushroomNum(int count) { save().write(kMushrooms, count); }
void Currencies::setBeanNum(int count) { save().write(kBeans, count); }
int Currencies::getStoneNum1() { return save().read(kStone1); }
void Currencies::setStoneNum1(int count) { save().write(kStone1, count); }
int Currencies::getStoneNum2() { return save().read(kStone2); }
void Currencies::setStoneNum2(int count) { save().write(kStone2, count); }
int Currencies::getStoneNum3() { return save().read(kStone3); }
void Currencies::setStoneNum3(int count) { save().write(kStone3, count); }

}  // namespace quorrix
