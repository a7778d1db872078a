/*
 * Tests the ice cream shop: its data tables, production over time, orders and growth. Products
 * pass through three saved lists, from iceCreamProgress to willHaveIceCream to haveBeenIceCream,
 * each moved on by its own check call. Lists are stored as numbered records beside a separate
 * count, and the count decides how many are read back.
 */
#include "data/StoreFixture.h"

namespace quorrix::test {
namespace {

using Shop = StoreFixture;

TEST_F(Shop, TheTablesAreReadFromTheDataFiles) {
    EXPECT_EQ(store->getIceCreamData(1, 1).name, "Honey Cone");
    EXPECT_EQ(store->getIceCreamData(1, 99).name, "1");
    EXPECT_EQ(store->getIceCreamData(3, 0).node4, 13);
    EXPECT_EQ(store->getTypeLevelIceCreamData(0, 1).size(), 2u);
    EXPECT_TRUE(store->getTypeLevelIceCreamData(3, 2).empty());
    EXPECT_EQ(store->getFruitMachineLevelData(2).price1, 10);
    EXPECT_EQ(store->getPetLevelExp(7, 1).exp, 40);
    EXPECT_EQ(store->getCompleteLevelReward(1).unlockLevel, 5);
    // An index outside the table yields a record of zeros, not a failure.
    EXPECT_EQ(store->getRoleLevelExp(-1).exp, 0);

    // The space comes from the level of machine 3 and is 0 until that is set.
    EXPECT_EQ(store->getMaxIceBoxSpace(), 0);
    store->setMachineLevel(3, 1);
    EXPECT_EQ(store->getMaxIceBoxSpace(), 35);
}

TEST_F(Shop, ProductsMoveFromTheMachinesThroughTheWaitingListIntoTheIceBox) {
    handOver(R"("haveBeenIceCream_sum":1,"haveBeenIceCream":{"0":{"iceCreamType":2,"machineType":1}})");
    // The three are due at 1060, 1090 and again 1060, so at 1060 the first and third finish
    // together.
    store->startIceCreamWorking({.iceCreamType = 1, .needTime = 60, .startTime = 1000, .machineType = 0});
    store->startIceCreamWorking({.iceCreamType = 1, .needTime = 90, .startTime = 1000, .machineType = 0});
    store->startIceCreamWorking({.iceCreamType = 9, .needTime = 30, .startTime = 1030, .machineType = 2});
    EXPECT_EQ(store->getCurIceCreamProgressDataInSameIce(1, 0, 1).needTime, 90);
    now = 1059;
    EXPECT_FALSE(store->checkWorkingIceCream());
    now = 1060;
    // While this flag is set, the check moves nothing, even though two products are due.
    store->setIsTutSpeedUpIceCream(true);
    EXPECT_FALSE(store->checkWorkingIceCream());
    store->setIsTutSpeedUpIceCream(false);

    EXPECT_TRUE(store->checkWorkingIceCream());
    // The product still in work moves up to index 0, and a finished one gains a saveTime and the
    // isNew mark.
    EXPECT_EQ(saved("iceCreamProgress"), R"({"0":{"iceCreamType":1,"needTime":90,"startTime":1000,"machineType":0}})");
    EXPECT_EQ(saved("willHaveIceCream/0"),
              R"({"iceCreamType":1,"machineType":0,"needTime":60,"startTime":1000,"saveTime":3600,"isNew":1})");
    EXPECT_EQ(effects(), (Effects{2, 2}));

    EXPECT_FALSE(store->checkWillHaveIceCream(false));
    // Only the call with true moves the two waiting products into the box, which then holds 1 + 2
    // = 3.
    EXPECT_TRUE(store->checkWillHaveIceCream(true));
    EXPECT_EQ(saved("willHaveIceCream_sum") + saved("haveBeenIceCream_sum"), "03");
    // The machine type comes first, then the ice cream type: the box's original product is type 2
    // from machine 1.
    EXPECT_EQ(store->getIceCreamInBoxIndex(1, 2), 0);
    EXPECT_EQ(store->getIceCreamInBoxIndex(2, 9), 2);
    EXPECT_EQ(store->getCurIceBoxAllNum(), 3);
    EXPECT_EQ(effects(), (Effects{6, 6}));
}

TEST_F(Shop, AShorterListLeavesItsOldRecordsBehindUncounted) {
    for (int type = 0; type < 12; ++type) store->addIceCreamOrder({.type = type, .machineType = 1});
    store->saveIceCreamOrderData();
    // One of these two removals finds an order, so 12 become 11 and type 11 moves from index 10 +
    // 1 to index 10.
    store->removeIceCreamOrder({.type = 0, .machineType = 2});
    store->removeIceCreamOrder({.type = 1, .gold = 5});
    store->saveIceCreamOrderData();
    // Saving the shorter list does not erase record 11. The reload must stop at the stored count,
    // so index 11 gives an empty order and not this leftover.
    EXPECT_EQ(saved("iceCreamOrder/11/type"), "11");

    store->loadGame(store->getUserSaveString().c_str());
    EXPECT_EQ(store->getIceCreamOrderSize(), 11);
    EXPECT_EQ(store->getIceCreamOrderData(10).type, 11);
    EXPECT_EQ(store->getIceCreamOrderData(11), iceCreamOrderStruct{});
}

TEST_F(Shop, AFullyGrownIceCreamCannotGrow) {
    // Both flags are set, but level 5 is the end of growth and overrides the flag.
    handOver(R"("icecreamGrowLevel":[4,5],"isIcecreamCanGrow":[1,1])");
    EXPECT_TRUE(store->getIsIcecreamCanGrow(0));
    EXPECT_FALSE(store->getIsIcecreamCanGrow(1));
}

}  // namespace
}  // namespace quorrix::test
