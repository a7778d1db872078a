/*
 * Configured texts from the platform become two date windows and a gift message, which the event
 * and discount classes then query. initActivityTime has to run first, since an unset window
 * contains no day. The countdown text does not check a window; it takes whatever last day the
 * caller passes.
 */
#include "data/records/activity/EventWindows.h"

#include <string_view>

#include "data/GameUtils.h"
#include "data/store/TextServices.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr std::string_view kDefaultDiscountWindow = "2016:06:01,2016:06:03";
constexpr std::string_view kDefaultActivityWindow = "2016:06:25,2016:07:25";
constexpr int kHoursPerDay = 24;

/// From "2016:06:01"; unset for a text of any other form.
dateStruct parseDate(std::string_view text) {
    const auto parts = GameUtils::split(text, ":");
    if (parts.size() != 3) return {};
    return {leadingInt(parts[0]), leadingInt(parts[1]), leadingInt(parts[2])};
}

DateWindow parseWindow(std::string_view text, std::string_view fallback) {
    // Only the length is compared. The defaults have 21 characters, so "2016:6:1,2016:6:3" with 17
    // is replaced by the fallback, while "2016:07:01,2016:07:05" is parsed.
    const auto ends = GameUtils::split(text.size() == fallback.size() ? text : fallback, ",");
    // A text of the right length may still lack the comma; its end then stays unset and the window
    // closed.
    return {parseDate(ends[0]), ends.size() > 1 ? parseDate(ends[1]) : dateStruct{}};
}

/// From "Ver:1;GVer:1.4.2;State:A gift;Dia:20;Heart:6;Item1:0;". The fields go by position, and one that is missing
/// or has no value leaves its entry as it was.
void parseGiftMessage(std::string_view text, GiftMessage& gift) {
    constexpr size_t kFirstReward = 3;
    const auto fields = GameUtils::split(text, ";");
    // Positions 3 to 5 fill rewards 0 to 2, and the bound ignores further fields. "Dia:20" at
    // position 3 makes rewards[0] {"Dia", 20}, replacing the default name too.
    for (size_t i = 0; i < fields.size() && i < kFirstReward + gift.rewards.size(); ++i) {
        const size_t colon = fields[i].find(':');
        // A skipped field still uses up its position, so those after it do not shift.
        if (colon == std::string::npos) continue;
        const std::string value = fields[i].substr(colon + 1);
        switch (i) {
        case 0: gift.version = leadingInt(value); break;
        case 1: gift.gameVersion = value; break;
        case 2: gift.state = value; break;
        default: gift.rewards[i - kFirstReward] = {fields[i].substr(0, colon), leadingInt(value)};
        }
    }
}

}  // namespace

bool DateWindow::contains(dateStruct day) const {
    // Without the tests for unset ends, an all-zero start would precede any real day and open the
    // window too early.
    return start != dateStruct{} && end != dateStruct{} && start <= day && day <= end;
}

void EventWindows::initActivityTime() {
    parseGiftMessage(SNSFunction_getMessageGM(), giftMessage_);
    discountWindow_ = parseWindow(SNSFunction_getDiscountTime(), kDefaultDiscountWindow);
    activityWindow_ = parseWindow(SNSFunction_getActivityTime(), kDefaultActivityWindow);
}

bool EventWindows::isActivitingTime() const { return activityWindow_.contains(Calendar::today()); }

std::string EventWindows::timeLeftUntilEndOf(dateStruct lastDay) {
    if (const int days = Calendar::dateDiff(Calendar::today(), lastDay); days != 0) return fill("%d D", days);
    // The current hour counts as a whole one: 10:20 gives "14 H" and 22:59 gives "2 H". From 23:00
    // the result is 1, and the seconds take over.
    if (const int hours = kHoursPerDay - Calendar::getCurHour(); hours > 1) return fill("%d H", hours);
    return TextServices::getTimeString(kSecondsPerDay - Calendar::secondsSinceMidnight(), true);
}

}  // namespace quorrix
