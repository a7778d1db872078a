/*
 * Manages the life count, its limit, the time of the next life and the end of unlimited lives, all
 * kept in the save. Times are absolute seconds on the Calendar clock. Added minutes and invite
 * rewards both pass through extendUnlimitedLives, which moves the end time forward.
 */
#include "data/records/player/Lives.h"

#include <algorithm>
#include <array>

#include "data/store/Calendar.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

constexpr IntKey kLives{"life", 0, Effect::Count};
constexpr IntKey kNextLifeTime{"time", 0, Effect::Count};
constexpr FlagKey kLimitRaised{"maxlifeunlock", false, TrueIf::One, Effect::Count};
constexpr IntKey kUnlimitedUntil{"unlimitlifetime", -1, Effect::Save};
constexpr ArrayKey kInviteRewardsClaimed{"invitereward", 0, 0, Effect::None};

constexpr int kLifeLimit = 30;
constexpr int kRaisedLifeLimit = 50;
constexpr int kRefillSeconds = 5 * kSecondsPerMinute;

struct InviteReward {
    // These defaults answer for an index outside the table: 1000 invites needed and no time given.
    int invites = 1000;
    int seconds = 0;
};

constexpr std::array<InviteReward, 3> kInviteRewards{
    {{10, 3 * kSecondsPerHour}, {20, 6 * kSecondsPerHour}, {40, kSecondsPerDay}}};

}  // namespace

int Lives::getLifeNum() { return save().read(kLives); }
void Lives::setLifeNum(int lives) { save().write(kLives, lives); }

void Lives::addHeartNolimit(int lives) {
    save().add(kLives, lives);
    updateStatusBar();
    saveGame();
}

// Either condition alone raises the limit from 30 to 50; having both adds nothing more.
int Lives::getMaxLife() { return isLifeUpgraded() || isWatchVideoAd() ? kRaisedLifeLimit : kLifeLimit; }
// Not an equality test, because addHeartNolimit can push the count above the limit.
bool Lives::isLifeFull() { return getLifeNum() >= getMaxLife(); }
bool Lives::isLifeUpgraded() { return save().read(kLimitRaised); }
void Lives::upgradeLife() { save().write(kLimitRaised, true); }
int Lives::getNextLifeTime() { return save().read(kNextLifeTime); }
void Lives::setNextLifeTime(int time) { save().write(kNextLifeTime, time); }

void Lives::resetNextLifeTime() {
    setNextLifeTime(saturatingAdd(Calendar::getCurrentTime(), kRefillSeconds));
    updateStatusBar();
}

int Lives::getUnlimitLifeTime() { return save().read(kUnlimitedUntil); }
void Lives::setUnlimitLifeTime(int time) { save().write(kUnlimitedUntil, time); }
void Lives::addUnlimitLifeTime(int minutes) { extendUnlimitedLives(saturatingMul(minutes, kSecondsPerMinute)); }

void Lives::extendUnlimitedLives(int seconds) {
    // Counting from the later of now and the stored end keeps time still left and ignores a past
    // end or -1. At 1000, adding 300 turns an end of 1600 into 1900, and an end of 400 into 1300.
    setUnlimitLifeTime(saturatingAdd(std::max(Calendar::getCurrentTime(), getUnlimitLifeTime()), seconds));
}

bool Lives::isInviteRewardUseable(int index) {
    Array& claimed = save().ensure<Array>(kInviteRewardsClaimed.name);
    // The list is extended before the entry is read, so asking may lengthen it in the save; new
    // entries are 0, meaning unclaimed.
    return extendTo(claimed, index, kInviteRewardsClaimed.fill) && numberAt(&claimed, index) == 0;
}

// Does not check the number of invites, so the caller has to compare it with
// getInviteRewardNeedCount first. Once the entry is 1, another call does nothing.
void Lives::getInviteReward(int index) {
    if (!isInviteRewardUseable(index)) return;
    save().write(kInviteRewardsClaimed, index, 1);
    extendUnlimitedLives(getInviteRewardTime(index));
}

int Lives::getInviteRewardTime(int index) { return elementOr(kInviteRewards, index).seconds; }
int Lives::getInviteRewardNeedCount(int index) { return elementOr(kInviteRewards, index).invites; }

}  // namespace quorrix
