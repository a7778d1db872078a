/*
 * Carries ice creams through the shop as records in four saved lists: orders, work in the
 * machines, products waiting at a machine and products in the ice box. checkWorkingIceCream turns
 * finished work into waiting products, and checkWillHaveIceCreamType moves those on to the ice box
 * when the player collects. The add, start and remove methods change only the records in memory,
 * so their callers must use the matching save method afterwards. The two moving steps store the
 * lists themselves.
 */
#include "data/records/shop/IceCreamProduction.h"

#include <algorithm>
#include <iterator>

#include "data/store/Calendar.h"
#include "data/store/ListLayout.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

using Order = iceCreamOrderStruct;
using Work = iceCreamProgressStruct;
using Product = iceCreamOwnStruct;

constexpr RecordField<Order> kOrderFields[] = {
    {"type", &Order::type},   {"source", &Order::source},           {"gold", &Order::gold},
    {"jewel", &Order::jewel}, {"machineType", &Order::machineType},
};
constexpr RecordField<Work> kWorkFields[] = {
    {"iceCreamType", &Work::iceCreamType},
    {"needTime", &Work::needTime},
    {"startTime", &Work::startTime},
    {"machineType", &Work::machineType},
};
constexpr RecordField<Product> kProductFields[] = {
    {"iceCreamType", &Product::iceCreamType}, {"machineType", &Product::machineType}, {"needTime", &Product::needTime},
    {"startTime", &Product::startTime},       {"saveTime", &Product::saveTime},       {"isNew", &Product::isNew},
};

constexpr Effect kCountAndSave = Effect::Count | Effect::Save;
// Orders have no effect of their own, unlike the three lists below.
constexpr ListLayout<Order> kOrders{"iceCreamOrder", "iceCreamOrder_sum", Effect::None, kOrderFields};
constexpr ListLayout<Work> kInProgress{"iceCreamProgress", "iceCreamProgress_sum", kCountAndSave, kWorkFields};
constexpr ListLayout<Product> kWaiting{"willHaveIceCream", "willHaveIceCream_sum", kCountAndSave, kProductFields};
constexpr ListLayout<Product> kIceBox{"haveBeenIceCream", "haveBeenIceCream_sum", kCountAndSave, kProductFields};

bool isProductList(int list) {
    return list == IceCreamProduction::kWaitingList || list == IceCreamProduction::kIceBoxList;
}

// The values are captured by copy because the returned test outlives this call. It is generic so
// that it fits both work and products.
auto isOfKind(int machine, int iceCream) {
    return [=](const auto& record) { return record.machineType == machine && record.iceCreamType == iceCream; };
}

template <class Record>
int sizeOf(const std::vector<Record>& records) {
    return static_cast<int>(records.size());
}

template <class Record>
int countOfKind(const std::vector<Record>& records, int machine, int iceCream) {
    return static_cast<int>(std::ranges::count_if(records, isOfKind(machine, iceCream)));
}

// Erases one record at most: equal twins stay in the list, and without a match nothing changes.
template <class Record, class Matches>
void removeFirst(std::vector<Record>& records, Matches matches) {
    if (const auto found = std::ranges::find_if(records, matches); found != records.end()) records.erase(found);
}

/// Takes the matching records out of the list, in order.
template <class Record, class Matches>
std::vector<Record> extract(std::vector<Record>& records, Matches matches) {
    std::vector<Record> taken;
    // The test runs twice over the list, so it must give the same answer for a record both times;
    // otherwise a record could be lost or end up in both lists.
    std::ranges::copy_if(records, std::back_inserter(taken), matches);
    std::erase_if(records, matches);
    return taken;
}

}  // namespace

IceCreamProduction::IceCreamProduction()
    : orders_(kOrders), inProgress_(kInProgress), waiting_(kWaiting), iceBox_(kIceBox) {}

// Orders

void IceCreamProduction::readIceCreamOrderData() {
    orders_.reload(save());
    // The layout of the orders carries Effect::None, so counting and saving are asked for
    // explicitly here.
    save().apply(kCountAndSave);
}

void IceCreamProduction::saveIceCreamOrderData() { orders_.store(save()); }
int IceCreamProduction::getIceCreamOrderSize() { return sizeOf(orders_.records(save())); }
Order IceCreamProduction::getIceCreamOrderData(int position) { return elementOr(orders_.records(save()), position); }
void IceCreamProduction::addIceCreamOrder(const Order& order) { orders_.records(save()).push_back(order); }

void IceCreamProduction::removeIceCreamOrder(const Order& order) {
    // The order is taken by value so that its machine can be overwritten before comparing. The
    // machine thus has no say in the match, and the listed order itself is not altered.
    removeFirst(orders_.records(save()), [&](Order listed) {
        listed.machineType = order.machineType;
        return listed == order;
    });
}

// In the machines

void IceCreamProduction::readCurIceCreamProgressData() { inProgress_.reload(save()); }
void IceCreamProduction::saveCurIceCreamProgressData() { inProgress_.store(save()); }
int IceCreamProduction::getCurIceCreamProgressSize() { return sizeOf(inProgress_.records(save())); }
void IceCreamProduction::startIceCreamWorking(const Work& work) { inProgress_.records(save()).push_back(work); }

void IceCreamProduction::removeIceCreamWorking(const Work& work) {
    removeFirst(inProgress_.records(save()), [&](const Work& listed) { return listed == work; });
}

Work IceCreamProduction::getCurIceCreamProgressData(int position) {
    return elementOr(inProgress_.records(save()), position);
}

Work IceCreamProduction::getCurIceCreamProgressDataInSameIce(int nth, int machine, int iceCream) {
    // extract removes what it finds, so it works on a copy; on the live list this query would take
    // the work out of the machines. nth counts from 0 among the matches: if records 0 and 2 are of
    // this kind, nth 1 gives record 2.
    std::vector<Work> all = inProgress_.records(save());
    return elementOr(extract(all, isOfKind(machine, iceCream)), nth);
}

int IceCreamProduction::getIceCreamWorkingNum(int machine, int iceCream) {
    return countOfKind(inProgress_.records(save()), machine, iceCream);
}

// Finished products

void IceCreamProduction::readOwnIceCreamData(int list) {
    if (isProductList(list)) products(list).reload(save());
}

void IceCreamProduction::saveOwnIceCreamData(int list) {
    // An unknown list number has nothing to store, yet the count and save still take place.
    isProductList(list) ? products(list).store(save()) : save().apply(kCountAndSave);
}

int IceCreamProduction::getOwnIceCreamSize(int list) { return sizeOf(products(list).records(save())); }

Product IceCreamProduction::getOwnIceCreamData(int list, int position) {
    return elementOr(products(list).records(save()), position);
}

void IceCreamProduction::addOwnIceCream(int list, const Product& product) {
    if (isProductList(list)) products(list).records(save()).push_back(product);
}

void IceCreamProduction::removeOwnIceCream(int list, const Product& product) {
    if (!isProductList(list)) return;
    removeFirst(products(list).records(save()), [&](const Product& listed) { return listed == product; });
}

int IceCreamProduction::getIceCreamWillHaveNum(int machine, int iceCream) {
    return countOfKind(waiting_.records(save()), machine, iceCream);
}

int IceCreamProduction::getIceCreamInBoxNum(int machine, int iceCream) {
    return countOfKind(iceBox_.records(save()), machine, iceCream);
}

// The result fits getOwnIceCreamData with kIceBoxList, but only until the box changes, since
// removing a record shifts those behind it.
int IceCreamProduction::getIceCreamInBoxIndex(int machine, int iceCream) {
    const auto& box = iceBox_.records(save());
    const auto found = std::ranges::find_if(box, isOfKind(machine, iceCream));
    return found == box.end() ? -1 : static_cast<int>(found - box.begin());
}

int IceCreamProduction::getCurIceBoxAllNum() {
    // Materials and ice creams share the box, so both count towards its contents.
    return saturatingAdd(getAllMaterialNum(), getOwnIceCreamSize(kIceBoxList));
}

// Moving along

bool IceCreamProduction::checkWorkingIceCream() {
    // While the speed-up is being taught nothing finishes. The work stays listed, and the first
    // call after that picks up whatever is due.
    if (teachingSpeedUp_) return false;
    // The clock is read once, so all the work is judged against the same moment and both passes of
    // extract agree.
    const int now = Calendar::getCurrentTime();
    // Work started at 1000 that needs 60 is done at 1060 and not at 1059. The saturating
    // subtraction keeps an extreme start time from overflowing.
    const auto isDone = [now](const Work& work) { return saturatingSub(now, work.startTime) >= work.needTime; };
    const auto done = extract(inProgress_.records(save()), isDone);
    if (done.empty()) return false;

    for (const Work& work : done) {
        // Recipes give the keeping time in minutes and products hold it in seconds, so 5 becomes
        // 300. The ice cream type serves as the position in the machine's recipe table, and a type
        // outside it gets the default of 0 minutes.
        const int minutes = getIceCreamData(work.machineType, work.iceCreamType).saveTime;
        addOwnIceCream(kWaitingList, {.iceCreamType = work.iceCreamType,
                                      .machineType = work.machineType,
                                      .needTime = work.needTime,
                                      .startTime = work.startTime,
                                      .saveTime = saturatingMul(minutes, kSecondsPerMinute),
                                      .isNew = true});
    }
    // Both lists have changed, so both are stored; with only one of them stored, the save would
    // hold the finished ice creams twice or not at all.
    inProgress_.store(save());
    waiting_.store(save());
    return true;
}

bool IceCreamProduction::checkWillHaveIceCreamType(int machine, bool collect) {
    if (!collect) return false;
    const auto isFromMachine = [machine](const Product& product) { return product.machineType == machine; };
    // Products of other machines stay in the waiting list in their old order.
    const auto collected = extract(waiting_.records(save()), isFromMachine);
    if (collected.empty()) return false;

    for (const Product& product : collected) addOwnIceCream(kIceBoxList, product);
    inProgress_.store(save());
    waiting_.store(save());
    iceBox_.store(save());
    return true;
}

bool IceCreamProduction::checkWillHaveIceCream(bool collect) {
    bool moved = false;
    // The |= makes the call for every machine, even after one has moved something; a
    // short-circuiting || would stop at the first and leave the others uncollected.
    for (int machine = 0; machine < kMachineCount; ++machine) moved |= checkWillHaveIceCreamType(machine, collect);
    return moved;
}

}  // namespace quorrix
