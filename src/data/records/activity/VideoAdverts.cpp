/*
 * Keeps the allowance of rewarded videos in the save, refills it on a new day and raises it once
 * play time has passed a threshold. The kBonusOpen flag links the two paths: the refill opens it,
 * and granting the bonus closes it.
 */
#include "data/records/activity/VideoAdverts.h"

#include "data/store/Calendar.h"
#include "data/store/RandomSource.h"
#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr IntKey kVideosLeft = clampedKey("watchVideoAdNum");
constexpr IntKey kVideosDate = clampedKey("lastWatchVideoAdDate");
constexpr FlagKey kWatchedToday{"isWatchVideoAd", false, TrueIf::Positive, Effect::Count};
constexpr FlagKey kBonusOpen{"isCanAddVideoAdNum", true, TrueIf::Positive, Effect::Count};
constexpr IntKey kPlayTime = clampedKey("playGameTime");

constexpr int kVideosPerDay = 5;
constexpr int kBonusVideos = 5;
// This is 1800 seconds, and the test below uses <=, so a count of exactly 1800 earns nothing yet
// and 1801 does.
constexpr int kBonusPlayTime = 30 * kSecondsPerMinute;

}  // namespace

void VideoAdverts::checkWatchVideoAdDataRefresh() {
    const int today = Calendar::getCurDate();
    // A stored date later than today also counts as refreshed, so a date that moves backwards
    // refills nothing.
    if (getLastWatchVideoAdDate() >= today) return;
    // The allowance is replaced, not added to: two videos left over from yesterday become five,
    // not seven.
    setWatchVideoAdNum(kVideosPerDay);
    setIsCanAddVideoAdNum(true);
    setLastWatchVideoAdDate(today);
    setIsWatchVideoAd(false);
    saveGame();
}

void VideoAdverts::addPlayGameTime() {
    save().add(kPlayTime, 1);
    checkWatchVideoAdTimes();
}

void VideoAdverts::checkWatchVideoAdTimes() {
    if (!getIsCanAddVideoAdNum() || getPlayGameTime() <= kBonusPlayTime) return;
    // Play time stays above the threshold after the grant, so without closing the flag the next
    // counted second would grant the bonus again. With three videos left, the grant makes eight.
    setIsCanAddVideoAdNum(false);
    save().add(kVideosLeft, kBonusVideos);
    saveGame();
}

int VideoAdverts::getWatchVideoAdNum() { return save().read(kVideosLeft); }
void VideoAdverts::setWatchVideoAdNum(int count) { save().write(kVideosLeft, count); }
int VideoAdverts::getLastWatchVideoAdDate() { return save().read(kVideosDate); }
void VideoAdverts::setLastWatchVideoAdDate(int date) { save().write(kVideosDate, date); }
bool VideoAdverts::isWatchVideoAd() { return save().read(kWatchedToday); }
void VideoAdverts::setIsWatchVideoAd(bool watched) { save().write(kWatchedToday, watched); }
int VideoAdverts::getPlayGameTime() { return save().read(kPlayTime); }
void VideoAdverts::setPlayGameTime(int seconds) { save().write(kPlayTime, seconds); }
bool VideoAdverts::getIsCanAddVideoAdNum() { return save().read(kBonusOpen); }
void VideoAdverts::setIsCanAddVideoAdNum(bool can) { save().write(kBonusOpen, can); }
int VideoAdverts::getWatchVideoAdReward() { return RandomSource::getRandom(); }

}  // namespace quorrix
