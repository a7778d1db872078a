#pragma once

#include <string>

#include "data/store/SaveDocument.h"

namespace quorrix {

/// Gold, the currency of the games, and the currencies that only the older records use. No setter asks for a save.
class Currencies : public virtual SaveDocument {
public:
    int getGoldNum();
    /// Never clamps. With `refresh` the main menu is redrawn.
    void setGoldNum(int gold, bool refresh);
    /// Spends the magnitude of `amount` on `item`; false, and nothing changes, when there is too little gold.
    bool useMoney(int amount, const std::string& item);
    bool getIsGoldFromIap() const { return goldFromIap_; }
    void setIsGoldFromIap(bool fromIap) { goldFromIap_ = fromIap; }

    int getTicketNum();
    void setTicketNum(int count);
    int getTicketWeekCache();
    void setTicketWeekCache(int count);
    int getTicketMatchCache();
    void setTicketMatchCache(int count);
    int getSilverNum();
    void setSilverNum(int count);
    int getMushroomNum();
    void setMushroomNum(int count);
    void setBeanNum(int count);
    int getStoneNum1();
    void setStoneNum1(int count);
    int getStoneNum2();
    void setStoneNum2(int count);
    int getStoneNum3();
    void setStoneNum3(int count);

    static void addGameResources(int /*type*/, int /*amount*/) {}

private:
    bool goldFromIap_ = false;
};

}  // namespace quorrix
