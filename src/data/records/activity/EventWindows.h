#pragma once

#include <array>
#include <string>

#include "data/store/Calendar.h"

namespace quorrix {

/// A run of days, both ends included. An end that is all zeros is unset.
struct DateWindow {
    dateStruct start;
    dateStruct end;

    /// False while either end is unset.
    bool contains(dateStruct day) const;
};

/// The gift that the operators currently offer.
struct GiftMessage {
    struct Reward {
        std::string name;
        int count = 0;
    };

    int version = 0;
    std::string gameVersion = "1.0.0";
    std::string state = "hello";
    std::array<Reward, 3> rewards{{{"Item1", 0}, {"Heart", 0}, {"Dia", 0}}};
};

/// The dates of the holiday event and the discount, and the operators' gift, as the platform configures them.
class EventWindows {
public:
    /// Reads the configuration; until then both windows are unset.
    void initActivityTime();
    const DateWindow& getActivityWindow() const { return activityWindow_; }
    const DateWindow& getDiscountWindow() const { return discountWindow_; }
    const GiftMessage& getGiftMessage() const { return giftMessage_; }

    bool isActivitingTime() const;
    bool isHolidayActivityStart() const { return isActivitingTime(); }

protected:
    /// "3 D", on the last day "14 H", and in its last hour minutes and seconds.
    static std::string timeLeftUntilEndOf(dateStruct lastDay);

private:
    DateWindow activityWindow_;
    DateWindow discountWindow_;
    GiftMessage giftMessage_;
};

}  // namespace quorrix
