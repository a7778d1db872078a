/*
 * Checks the falling-block rules against fixed numbers: how types are drawn, how speed and level
 * grow, how a garbage row enters, and which saved texts are read. The tests that draw seed the
 * shared Random first, so their counts repeat from run to run and the tolerances cannot fail by
 * luck.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/base/Random.h"
#include "games/arcade/falling/FallingRules.h"
#include "games/arcade/falling/SavedWell.h"
#include "games/arcade/falling/TMap.h"

namespace quorrix::falling {
namespace {

TEST(FallingRules, NoTypeComesTwiceAndTheSquareIsNoCommonerThanTheOthers) {
    constexpr int kDraws = 40000;
    Random::shared().seed(1);
    std::map<int, double> shares;
    for (int i = 0, last = 0; i < kDraws; ++i) {
        const int type = drawType();
        ASSERT_NE(type, std::exchange(last, type));
        shares[type] += 1.0 / kDraws;
    }
    // Drawing again after a repeat evens 15 % and 10 % out a little.
    ASSERT_EQ(shares.size(), 7u);
    // If p is a type's weight, its share goes as p(1 - p): 0.1275 for the six types at 0.15 and
    // 0.09 for the square, so 0.149 and 0.105 after dividing by their sum, 0.855.
    for (const auto& [type, share] : shares) EXPECT_NEAR(share, type == 3 ? 0.105 : 0.149, 0.006) << type;
}

TEST(FallingRules, SpeedFollowsTheClockAndLevelTheScore) {
    const struct {
        float seconds;
        int speed;
        float interval;
    } times[] = {{0, 1, 1}, {59.9f, 1, 1}, {60, 2, 0.667f}, {240, 5, 0.198f}, {300, 6, 0.165f}, {1e30f, INT_MAX, 0}};
    // Speed is one more than the full minutes played, so 59.9 s gives 1 and 60 s gives 2; a time
    // too long for an int stops at INT_MAX.
    for (const auto& time : times) {
        EXPECT_EQ(speedAfter(time.seconds), time.speed);
        EXPECT_NEAR(fallInterval(time.speed), time.interval, 0.001) << time.speed;
    }
    for (const auto& [score, level] : std::map<int, int>{{0, 0}, {1, 1}, {300, 1}, {301, 2}, {4000, 9}, {4001, 10}}) {
        EXPECT_EQ(levelOfScore(score), level) << score;
    }
}

TEST(FallingRules, AGarbageRowPushesTheWellUpAndIsNeverFull) {
    Random::shared().seed(1);
    const auto well = make<TMap>();
    // One row in 1024 is drawn full.
    for (int i = 0; i < 4000; ++i) {
        const std::vector<int> before = well->values();
        well->addBottomLine();
        // Row 0 is the top: the old values without their first row must now lead the list.
        ASSERT_TRUE(std::equal(before.begin() + TMap::kColumns, before.end(), well->values().begin()));
        ASSERT_FALSE(well->isFullLine(TMap::kRows - 1));
    }
    EXPECT_NEAR(well->emptyCells().size(), 100, 25);
}

const std::string kWell = std::string(190, '0') + "1234567000";

TEST(SavedWell, ReadsItsOwnTextAndTheShorterOlderOnes) {
    const std::pair<const char*, const char*> texts[] = {
        {"|3,-2,5|2,3,450,1,7.250000,125.000000,9", "|3,-2,5|2,3,450,1,7.250000,125.000000,9"},
        {"|3,-2,5|2,3,450,1,7.25,125.9", "|3,-2,5|2,3,450,1,7.250000,125.000000,0"},
        {"|3,-2,5|2,3,450", "|3,-2,5|2,3,450,0,30.000000,0.000000,0"},
        {"77|3,-2,5|2,3,450", "|3,-2,5|2,3,450,0,30.000000,0.000000,0"},
    };
    for (const auto& [read, written] : texts) {
        // The values after the first three may be missing and take defaults, 125.9 loses its
        // fraction, and digits beyond the 200 cells, here 77, are dropped.
        const auto saved = SavedWell::parse(kWell + read);
        ASSERT_TRUE(saved) << read;
        EXPECT_EQ(saved->text(), kWell + written);
    }
}

TEST(SavedWell, RefusesATextThatIsDamagedAnywhere) {
    for (const char* rest :
         {"", "|3,3,0", "|0,3,0|1,1,0", "|8,3,0|1,1,0", "|3,3|1,1,0", "|3,10,0|1,1,0", "|3,3,20|1,1,0", "|3,3,0|1,1",
          "|3,3,0|11,1,0", "|3,3,0|1,0,0", "|3,3,0|1,1,-5", "|3,3,0|1,1,0,0,nan,0,0", "|3,3,0|1,1,0,0,30,inf,0",
          "|3,3,0|1,1,0,0,30,-61,0", "|3,3,0|1,1,0,0,30,0,x"}) {
        EXPECT_FALSE(SavedWell::parse(kWell + rest)) << rest;
    }
    EXPECT_FALSE(SavedWell::parse(kWell.substr(1) + "|3,3,0|1,1,0"));
    // Still 200 digits long, so it is the 8 that is refused, as types end at 7.
    EXPECT_FALSE(SavedWell::parse("8" + kWell.substr(1) + "|3,3,0|1,1,0"));
}

}  // namespace
}  // namespace quorrix::falling
