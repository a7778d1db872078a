#pragma once

#include "data/records/shop/IceCreamStock.h"
#include "data/store/CountedList.h"

namespace quorrix {

struct iceCreamOrderStruct {
    int type = 0;
    int source = 0;
    int gold = 0;
    int jewel = 0;
    int machineType = 0;

    friend bool operator==(const iceCreamOrderStruct&, const iceCreamOrderStruct&) = default;
};

struct iceCreamProgressStruct {
    int iceCreamType = 0;  ///< The recipe's position in its machine's table.
    int needTime = 0;
    int startTime = 0;
    int machineType = 0;

    friend bool operator==(const iceCreamProgressStruct&, const iceCreamProgressStruct&) = default;
};

struct iceCreamOwnStruct {
    int iceCreamType = 0;
    int machineType = 0;
    int needTime = 0;
    int startTime = 0;
    int saveTime = 0;  ///< Seconds.
    bool isNew = false;

    friend bool operator==(const iceCreamOwnStruct&, const iceCreamOwnStruct&) = default;
};

/// The shop's orders, and its products on their way from a machine to the ice box. The lists change in memory and
/// reach the save through their writers. A position outside a list gives a record of zeros.
class IceCreamProduction : public virtual IceCreamStock {
public:
    /// The two lists of finished products.
    static constexpr int kWaitingList = 0;
    static constexpr int kIceBoxList = 1;

    /// Unlike every other reader, this one counts and saves; its writer does neither.
    void readIceCreamOrderData();
    void saveIceCreamOrderData();
    int getIceCreamOrderSize();
    iceCreamOrderStruct getIceCreamOrderData(int position);
    void addIceCreamOrder(const iceCreamOrderStruct& order);
    /// Removes the first order that equals this one in all but the machine.
    void removeIceCreamOrder(const iceCreamOrderStruct& order);

    void readCurIceCreamProgressData();
    void saveCurIceCreamProgressData();
    int getCurIceCreamProgressSize();
    iceCreamProgressStruct getCurIceCreamProgressData(int position);
    iceCreamProgressStruct getCurIceCreamProgressDataInSameIce(int nth, int machine, int iceCream);
    int getIceCreamWorkingNum(int machine, int iceCream);
    void startIceCreamWorking(const iceCreamProgressStruct& work);
    void removeIceCreamWorking(const iceCreamProgressStruct& work);

    void readOwnIceCreamData(int list);
    void saveOwnIceCreamData(int list);
    /// These two take any list but the waiting one for the ice box.
    int getOwnIceCreamSize(int list);
    iceCreamOwnStruct getOwnIceCreamData(int list, int position);
    void addOwnIceCream(int list, const iceCreamOwnStruct& product);
    void removeOwnIceCream(int list, const iceCreamOwnStruct& product);
    int getIceCreamWillHaveNum(int machine, int iceCream);
    int getIceCreamInBoxNum(int machine, int iceCream);
    /// -1 when the ice box holds none.
    int getIceCreamInBoxIndex(int machine, int iceCream);
    /// Materials and products together.
    int getCurIceBoxAllNum();

    /// Moves what is finished from the machines to the waiting list; true if there was any.
    bool checkWorkingIceCream();
    /// With `collect`, moves waiting products into the ice box; true if there were any.
    bool checkWillHaveIceCreamType(int machine, bool collect);
    bool checkWillHaveIceCream(bool collect);
    static void checkHavebeenIceCream() {}

    /// Nothing finishes while the tutorial shows how to speed it up.
    bool getIsTutSpeedUpIceCream() const { return teachingSpeedUp_; }
    void setIsTutSpeedUpIceCream(bool teaching) { teachingSpeedUp_ = teaching; }

protected:
    IceCreamProduction();

private:
    CountedList<iceCreamOwnStruct>& products(int list) { return list == kWaitingList ? waiting_ : iceBox_; }

    CountedList<iceCreamOrderStruct> orders_;
    CountedList<iceCreamProgressStruct> inProgress_;
    CountedList<iceCreamOwnStruct> waiting_;
    CountedList<iceCreamOwnStruct> iceBox_;
    bool teachingSpeedUp_ = false;
};

}  // namespace quorrix
