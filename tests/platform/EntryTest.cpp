/*
 * Plays the Java side's part: a test makes requests or pushes a save, calls the native entry
 * points through enter(), and compares what the callbacks noted in `heard` or what the save holds.
 * Requests with an id are numbered from 101 in the order they are made, so the tests write the ids
 * of their answers as plain numbers. Other results carry no request id and go to the slot that
 * belongs to their entry point.
 */
#include <array>
#include <climits>

#include "BridgeFixture.h"
#include "data/GVDataManager.h"
#include "engine/nodes/Director.h"
#include "platform/GameConfig.h"
#include "platform/SNSFunction.h"
#include "platform/entries/AnswerEntries.h"
#include "platform/entries/GameEntries.h"

namespace quorrix::test {
namespace {

constexpr auto answerInt = Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallback;
constexpr auto answerText = Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackString;
constexpr auto answerTwoTexts = Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackISS;
constexpr auto answerList = Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackIIV;
constexpr auto addResource = Java_com_zarvell_apphelper_SNSGameHelper_addGameResourceNative;
constexpr auto readResource = Java_com_zarvell_apphelper_SNSGameHelper_getGameResourceNative;

using EntryTest = BridgeFixture;

TEST_F(EntryTest, BeforeTheInitialisationOnlyTheSaveGetsIn) {
    gInitialized = false;
    // The save is taken in before the initialisation, as the 5 read at the end shows. The answer
    // and the added 10 are dropped, and the dropped answer leaves request 101 open for the later
    // one.
    java.pushSave(R"({"goldbar":5})");
    SNSFunction_showVideoAd(hearing("video"));
    enter(answerInt, 101, 0);
    enter(addResource, 1, 10);
    EXPECT_EQ(enter(readResource, 2), 0);
    EXPECT_EQ(enter(Java_com_zarvell_apphelper_SNSGameHelper_getGameData), std::nullopt);

    gInitialized = true;
    enter(answerInt, 101, 1);
    EXPECT_THAT(heard, ElementsAre("video 1"));
    EXPECT_EQ(enter(readResource, 2), 5);
}

TEST_F(EntryTest, TheHandOverBufferGrowsOnlyWhenTheTextDoesNotFit) {
    java.pushSave(R"({"tutorials":[]})");
    // The text has 16 characters and needs 17 bytes with its terminator. A capacity of 17 returns
    // the given buffer, while 16 and the impossible -1 bring a new one.
    for (const int capacity : {17, 16, -1}) {
        auto buffer = std::make_unique<char[]>(size_t(std::max(capacity, 1)));
        const char* given = buffer.get();
        buffer = GameConfig::getGameData(std::move(buffer), capacity);
        EXPECT_STREQ(buffer.get(), R"({"tutorials":[]})");
        EXPECT_EQ(buffer.get() == given, capacity == 17);
    }
}

TEST_F(EntryTest, ResourcesAreAddedByType) {
    // Each row starts from a fresh save. Adding 10 to a goldbar of 5 gives 15, and a sum that
    // would overflow stays at INT_MAX. Type 3 adds one whatever the amount, so 50 turns a cnt of 7
    // into 8.
    const struct {
        int type;
        int amount;
        const char* key;
        int expected;
        bool saves;
    } cases[] = {
        {1, 10, "goldbar", 15, true}, {1, INT_MAX, "goldbar", INT_MAX, true},
        {2, 10, "jewel", 12, true},   {3, 50, "cnt", 8, false},
        {101, -1, "life", 2, false},  {8, 10, "cnt", 7, false},
    };
    const auto observer = make<Null>();
    NotificationCenter::getInstance().addObserver(observer, "IAP_BUY_COMPL", hearing("bought"));
    for (const auto& row : cases) {
        java.pushSave(R"({"goldbar":5,"jewel":2,"life":3,"cnt":7})");
        // Forgets the calls made while pushing the save, so the count below sees those of the
        // entry alone.
        java.forgetCalls();
        enter(addResource, row.type, row.amount);
        EXPECT_EQ(GVDataManager::sharedManager()->getUserSave()->getInt(row.key), row.expected) << row.type;
        EXPECT_EQ(java.count("saveGame") > 0, row.saves) << row.type;
    }
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EntryTest, ResourcesAreReadByType) {
    java.pushSave(R"({"goldbar":5,"cnt":7,"furthestlevel":[0,2]})");
    // Reading numbers its types differently from adding: goldbar is 2 here and 1 there.
    for (const auto& [type, value] : {std::pair{0, 0}, {1, -1}, {2, 5}, {3, 7}, {5, 0}, {101, 0}}) {
        EXPECT_EQ(enter(readResource, type), value) << type;
    }
    // Six 32-bit numbers take 24 bytes. With room for 23 the call answers the size it needs and
    // leaves the record untouched.
    std::array<int32_t, 6> record{};
    EXPECT_EQ(GameConfig::dumpProtectedData(reinterpret_cast<char*>(record.data()), 23), 24);
    EXPECT_THAT(record, testing::Each(0));
    GameConfig::dumpProtectedData(reinterpret_cast<char*>(record.data()), 24);
    EXPECT_THAT(record, ElementsAre(-1, 5, 3, 0, 0, 0));
}

TEST_F(EntryTest, ARequestIsAnsweredOnceEvenFromItsOwnCallback) {
    // Answers its own request again while it runs. The request must be gone before the callback is
    // called, or this would recurse without end.
    SNSFunction_showVideoAd([this](int status) {
        heard.push_back(toText(status));
        enter(answerInt, 101, 2);
    });
    SNSFunction_showVideoAd(hearing("second"));
    enter(answerInt, 101, 1);
    // Uses up request 102 without calling its callback, so the number sent to 102 below finds
    // nothing.
    enter(answerText, 102, "the wrong shape ends it too");
    for (const int id : {101, 102, -1}) enter(answerInt, id, 3);
    EXPECT_THAT(heard, ElementsAre("1"));
}

TEST_F(EntryTest, AnswersAreReadLeniently) {
    // Each request takes the next id, so ++id has to stay in step with them: 101 to 106 in this
    // loop, 107 and 108 in the next.
    int id = 100;
    for (const char* json : {R"({"url":"U","uuid":"I","count":3,"list":["a",1,"b"]})",
                             R"({"url":1,"count":"3","list":"a"})", static_cast<const char*>(nullptr)}) {
        SNSFunction_createHelperOpr(0, 0, "", "", 0, hearing("texts"));
        enter(answerTwoTexts, ++id, 4, json);
        SNSFunction_queryHelperOpr("", hearing("list"), false);
        enter(answerList, ++id, 2, json);
    }
    for (const char* text : {"7", static_cast<const char*>(nullptr)}) {
        SNSFunction_playADMobRewardVideo(hearing("video"));
        enter(answerText, ++id, text);
    }
    // Values of the wrong kind count as missing: a number for a text becomes null, the text "3"
    // for the count becomes 0, and the 1 inside the list is skipped. The video callback gets 7
    // from the text "7" and -1 from null.
    EXPECT_THAT(heard, ElementsAre("texts 4 I U", R"(list 2 3 { "a", "b" })", "texts 4 null null", "list 2 0 {}",
                                   "texts 4 null null", "list 2 0 {}", "video 7", "video -1"));
}

TEST_F(EntryTest, AMissingMethodRegistersNoRequest) {
    java.missingMethods = {"showPopupAd", "createHelperOpr", "wixinSendAppLink"};
    SNSFunction_showPopupAd("a", hearing("popup"));
    SNSFunction_createHelperOpr(0, 0, "", "", 0, nullptr);
    SNSFunction_shareToThirdPlatform("a", "b", nullptr);
    java.missingMethods.clear();
    // Gets 101, the first id, so the failed requests above used none up.
    SNSFunction_shareToThirdPlatform("a", "b", nullptr);
    EXPECT_THAT(java.callsTo("wixinSendAppLink"), ElementsAre(R"(wixinSendAppLink("a", "b", 101))"));
}

TEST_F(EntryTest, EachResultReachesTheSlotOfItsRequest) {
    using Done = ResultCallback;
    const struct {
        void (*request)(Done);
        void (*answer)(JNIEnv*, jclass, jint, jstring);
        // True where a request made without the helper leaves the slot as it was, false where the
        // callback is stored all the same.
        bool needsHelper;
    } cases[] = {
        {[](Done d) { SNSFunction_queryFeedback("", d); },
         Java_com_zarvell_apphelper_SNSGameHelper_queryFeedbackCallback, false},
        {SNSFunction_getActivityList, Java_com_zarvell_apphelper_SNSGameHelper_getActivityListCallback, false},
        {[](Done d) { SNSFunction_getSystemMessageData(0, 0, 0, 0, 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_getSystemMessageCallback, false},
        {SNSFunction_querySmashRewards, Java_com_zarvell_apphelper_SNSGameHelper_querySmashRewardsCallback, false},
        {[](Done d) { SNSFunction_syncSmashReward(0, 0, "", 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_syncSmashRewardCallback, false},
        {[](Done d) { SNSFunction_getMyWeiXinRedData(0, 0, 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_queryRedBoxExpireSaveIdCallback, false},
        {[](Done d) { SNSFunction_getFriendWeiXinRedData("", 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_receiveRedBoxSaveIdCallbackN, false},
        {[](Done d) { SNSFunction_requestHelpOrderCar(0, 0, 0, 0, 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_requestHelpOrderCarCallBack, true},
        {[](Done d) { SNSFunction_helpOrderCar(0, 0, 0, 0, 0, "", 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_helpOrderCarCarCallBack, true},
        {[](Done d) { SNSFunction_syncGGLReward(0, 0, "", 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_syncGGLRewardCallback, true},
        {SNSFunction_queryGGLRewards, Java_com_zarvell_apphelper_SNSGameHelper_queryGGLListCallback, true},
        {[](Done d) { SNSFunction_queryGroupPurchaseList("", d); },
         Java_com_zarvell_apphelper_SNSGameHelper_queryGroupPurchaseListCallback, true},
        {[](Done d) { SNSFunction_buyGroupPruchaseItem(0, 0, d); },
         Java_com_zarvell_apphelper_SNSGameHelper_buyGroupPruchaseItemCallback, true},
    };
    // The second round runs without the helper, so slots that need it still hold "first" and the
    // others hold "second", followed by the row number. Row 0 ends as "second0" and row 7 as
    // "first7".
    for (const bool present : {true, false}) {
        java.present = present;
        for (const auto& row : cases) row.request(hearing(concat(present ? "first" : "second", &row - cases)));
    }
    for (const auto& row : cases) {
        heard.clear();
        enter(row.answer, 1, R"({"a":1})");
        // Null text is ignored, while unreadable text arrives as a null object. The slot stays
        // filled throughout, since answer 3 is still heard after answer 1.
        enter(row.answer, 2, nullptr);
        enter(row.answer, 3, "broken");
        const std::string name = concat(row.needsHelper ? "first" : "second", &row - cases);
        EXPECT_THAT(heard, ElementsAre(name + R"( 1 {"a":1})", name + " 3 null"));
    }
}

TEST_F(EntryTest, FeedbackSlotsAreToldApartAndMayBeRefilledByTheirCallback) {
    // The callback refills the slot it is running from and then reads its captured name. A hundred
    // characters do not fit inside the string object, so the name lives on the heap and would be
    // gone if refilling destroyed the running callback.
    SNSFunction_sendFeedback(IntCallback([this, name = std::string(100, 'n')](int) {
        SNSFunction_sendFeedback(IntCallback(hearing("refilled")));
        heard.push_back(name.substr(99));
    }));
    SNSFunction_sendFeedback("", hearing("mail"));
    SNSFunction_sendFeedback(StatusTextCallback(hearing("sent")));
    SNSFunction_queryFeedback("", StatusTextCallback(hearing("queried")));
    enter(Java_com_zarvell_apphelper_SNSGameHelper_gameFeedCallBack, 1);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_gameFeedCallBack, 2);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_sendEmailReslut, 3, 4);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_nimGameFeedCallBack, 5, "a");
    enter(Java_com_zarvell_apphelper_SNSGameHelper_nimQueryFeedbackHttpCallBack, 6, "b");
    enter(Java_com_zarvell_apphelper_SNSGameHelper_nimQueryFeedbackHttpCallBack, 7, nullptr);
    EXPECT_THAT(heard, ElementsAre("n", "refilled 2", "mail 3 4", "sent 5 a", "queried 6 b"));
}

TEST_F(EntryTest, AScanReadsBackOnlyTheGamesOwnCodes) {
    SNSFunction_show2DBCode("friend 42");
    SNSFunction_scan2DBCode(hearing("scanned"));
    // The second code is the text the bridge itself passed to show2DBCode, fed back as scanned.
    // The foreign "abc" comes first and leaves the request waiting.
    for (const std::string& code : {std::string("abc"), java.firstArguments("show2DBCode").at(0)}) {
        enter(Java_com_zarvell_apphelper_SNSGameHelper_zbarCallBack, code.c_str());
    }
    EXPECT_THAT(heard, ElementsAre("scanned friend 42"));
}

}  // namespace
}  // namespace quorrix::test
