/*
 * Checks how episode descriptions from the Java side become level structures, and how statistics
 * go back as text. Each test scripts its own Java answers. An episode that was read is kept and
 * not asked for again, so a test that changes the answer has to use an index not yet read; the
 * second test also relies on starting without the episode that the first one kept.
 */
#include <gmock/gmock.h>

#include "cloud/levels/LevelService.h"
#include "support/LogCapture.h"
#include "support/ScriptedHelper.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Mixes numbers with numbers in text and leaves gaps. Level 2 is missing and is skipped, yet level
// 3 keeps its own place in the position list; "30" has no second coordinate, so both become 0.
// "7s" is read as 7.
constexpr char kEpisode[] = R"({"id":4,"name":"Reef","etime":9,"blockID":2,"subLevelCount":4,"unlockLevelCount":1,
    "subLevelPosList":"10,20.5|1,1|30","subLevel1":"one","subID1":"101","subTime1":"7s",
    "subLevel3":"three","subID3":"103","subLevel4":"four","unlockLevel1":"gate","unlockID1":"201","unlockTime1":"8"})";

TEST(LevelService, ReadsAnEpisodeAndAsksForItOnce) {
    ScriptedHelper java;
    java.answer("getLevelCount", 3);
    java.answerText("getLevelStringAtIndex", kEpisode);
    BubbleServiceFunction_getLevelInfo(0, kWorldEpisodes);
    const auto episode = BubbleServiceFunction_getLevelInfo(0, kWorldEpisodes);

    EXPECT_THAT(java.callsTo("getLevelStringAtIndex"), ElementsAre("getLevelStringAtIndex(0, 1)"));
    EXPECT_THAT(*episode, FieldsAre(4, "Reef", 2, 9, 4, 1, 0,
                                    ElementsAre(FieldsAre(101, 7, 10, 20.5, "one"), FieldsAre(103, 0, 0, 0, "three"),
                                                FieldsAre(0, 0, 0, 0, "four")),
                                    ElementsAre(FieldsAre(201, 8, 0, 0, "gate"))));
    // Three levels were read, so the valid indices are 0 to 2, although subLevelCount stays 4.
    EXPECT_EQ(episode->getSubLevel(-1), nullptr);
    EXPECT_EQ(episode->getSubLevel(3), nullptr);
    for (const int type : {kWorldEpisodes, kSideEpisodes}) {
        // There are three episodes, so index 2 is the last, and its described count of 1 is
        // overruled.
        EXPECT_EQ(BubbleServiceFunction_getLevelInfo(2, type)->unlockLevelCount, 0) << "the last unlocks nothing";
    }
}

TEST(LevelService, AnAbsentOrDamagedDescriptionHasNoLevels) {
    ScriptedHelper java;
    const LogCapture log;
    EXPECT_EQ(BubbleServiceFunction_getLevelInfoString(0, kWorldEpisodes), nullptr);
    EXPECT_EQ(BubbleServiceFunction_getLevelInfo(0, kWorldEpisodes)->subLevelCount, 0);
    java.answerText("getLevelStringAtIndex", kEpisode);
    EXPECT_EQ(BubbleServiceFunction_getLevelInfo(0, kWorldEpisodes)->id, 4) << "absence must not be cached";

    int index = 1;
    // A negative count, a huge one and a name that isn't text must all end in an empty list.
    for (const char* text : {"", "[", R"({"subLevelCount":-5})", R"({"subLevelCount":2e9,"subLevel1":7})"}) {
        java.answerText("getLevelStringAtIndex", text);
        EXPECT_TRUE(BubbleServiceFunction_getLevelInfo(index++, kWorldEpisodes)->subLevels.empty()) << text;
    }
}

TEST(LevelService, ReportsStatisticsAsText) {
    ScriptedHelper java;
    const BubbleUnlockEpisodeStatInfo unlock{4, 118, 3, 2, 1, 600};
    // The counters left out are zero and are still reported, so the number of columns stays the
    // same.
    const BubbleLevelStatInfo level{"1-2", {5, -6}};
    BubbleServiceFunction_sendEpisodeStats(&unlock);
    BubbleServiceFunction_sendLevelStats(&level);
    EXPECT_THAT(java.firstArguments("reportToStatUnlockEpisode"), ElementsAre("1|4,118,3,2,1,600"));
    EXPECT_THAT(java.firstArguments("reportToStatLevel"),
                ElementsAre("1|1-2,5,-6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
}

}  // namespace
}  // namespace quorrix::test
