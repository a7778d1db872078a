/*
 * Drives the shared OBJCHelper instance through its own methods and through the Java entries, and
 * checks texts, dates, alerts, friends, messages, purchases and prices. The helper is given
 * callbacks and delegates whose owners may be gone when the answer arrives, so some tests release
 * a scene, listener or target first and expect silence. The instance does not belong to the
 * fixture, and the tests count on finding its lists and tables not yet filled.
 */
#include "BridgeFixture.h"
#include "data/GVDataManager.h"
#include "engine/nodes/Director.h"
#include "platform/OBJCHelper.h"
#include "platform/entries/SocialEntries.h"
#include "platform/helper/TextPieces.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

class HelperObjectTest : public BridgeFixture {
protected:
    void loadTexts(const std::string& language, std::string_view table) {
        // The table's folder becomes the sole search path, and the language is set before loading
        // because loading picks the column.
        ASSERT_TRUE(Files::write(scratchFolder() + "/LOCALIZATION.csv", table));
        Files::instance().setSearchPaths({scratchFolder()});
        java.languagePath = language;
        helper.loadLocalizedStrings();
    }

    OBJCHelper& helper = *OBJCHelper::helper();
};

struct Listener : OBJCHelperDelegate {
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
    void facebookLoginSuccess() override { heard.push_back("login"); }
    void facebookLoginFaild() override {}
    void alertConfirm(bool, int tag) override { heard.push_back(concat("alert ", tag)); }

    std::vector<std::string>& heard;
};

TEST_F(HelperObjectTest, TheTextTableTakesTheLanguagesColumn) {
    // `a` appears twice and its later row wins. The blank row and the one without a third column
    // are skipped, and a backslash followed by n becomes a line break.
    const char* const table = "key;en;zh-Hans\na;old;旧\n\nshort;only\nb;B;一\\n二\na;A;甲";
    loadTexts("zh-Hans", table);
    EXPECT_STREQ(helper.getLocalizedString("a"), "甲");
    EXPECT_STREQ(helper.getLocalizedString("b"), "一\n二");
    const char* const key = "short";
    // Both sides are pointers, so this checks that an unknown key is itself returned, not a copy.
    EXPECT_EQ(helper.getLocalizedString(key), key);

    // A second load adds to the table: `a` is replaced and `b` keeps its earlier text. The "zh"
    // below is not taken for "zh-Hans", so the key comes back.
    loadTexts("en", "key;en\na;again");
    EXPECT_STREQ(helper.getLocalizedString("a"), "again");
    EXPECT_STREQ(helper.getLocalizedString("b"), "一\n二");
    loadTexts("zh", table);
    EXPECT_STREQ(helper.getLocalizedString("a"), "a");
}

TEST_F(HelperObjectTest, SplitsAndReplacesLikeALineReader) {
    EXPECT_THAT(split(";a;;b;", ';'), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split("", ';'), IsEmpty());
    std::string text = "aa";
    // The inserted text is not searched again, which would never end here.
    EXPECT_EQ(replace(text, "a", "aa"), "aaaa");
    EXPECT_EQ(replace(text, "", "b"), "aaaa");
}

TEST_F(HelperObjectTest, DatesAreLocalWithMonthsFromZero) {
    EXPECT_EQ(JsonConverter::strFrom(helper.getTodayDateDic()),
              R"({"year":2026,"month":5,"day":15,"hour":12,"min":30,"sec":15})");
    // 12:30:15 is 45015 seconds into the day and 86399 - 45015 = 41384, so the count runs to
    // 23:59:59, not to midnight.
    EXPECT_EQ(getRemainSecsToday(), 41384);
}

TEST_F(HelperObjectTest, ALoginIsHeardWhileItsSceneAndDelegateLast) {
    Director& director = Director::getInstance();
    director.runScene(make<Scene>());
    auto listener = std::make_unique<Listener>(heard);
    helper.connectToFacebook(listener.get());
    enter(Java_com_zarvell_apphelper_SNSGameHelper_onFacebookLoginFinished);
    director.replaceScene(make<Scene>());
    director.step(0);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_onFacebookLoginFinished);

    helper.connectToFacebook(listener.get());
    // The listener dies while a login is awaited, so the entry must not reach through the pointer
    // the helper was given.
    listener.reset();
    enter(Java_com_zarvell_apphelper_SNSGameHelper_onFacebookLoginFinished);
    EXPECT_THAT(heard, ElementsAre("login"));
}

TEST_F(HelperObjectTest, AlertsHaveDefaultButtonsAndOneListener) {
    Listener listener(heard);
    // An empty confirm button gets the default label, and a null cancel button goes to Java as
    // null. The second alert has no listener and displaces the first one's, so its callback is not
    // heard.
    helper.showAlert(&listener, 3, "t", "m", "no", "");
    helper.alertCallback(true, 3);
    helper.showAlert("t", "m", nullptr);
    helper.alertCallback(true, 0);
    EXPECT_THAT(java.callsTo("showAlert"),
                ElementsAre(R"(showAlert(3, "t", "m", "확인", "no"))", R"(showAlert(0, "t", "m", "확인", null))"));
    EXPECT_THAT(heard, ElementsAre("alert 3"));
}

TEST_F(HelperObjectTest, OnlyAWellFormedListReplacesTheFriends) {
    // Kept are the two entries whose id is text; the 3 and the numeric id 6 are passed over. The
    // documents below are unusable and leave the list as it is.
    enter(Java_com_zarvell_apphelper_SNSGameHelper_onFacebookGetFrds,
          R"({"array":[{"id":"5","first_name":"Ana"},3,{"id":6},{"id":"7"}]})");
    for (const char* json : {"{}", R"({"array":"x"})", "[", static_cast<const char*>(nullptr)})
        enter(Java_com_zarvell_apphelper_SNSGameHelper_onFacebookGetFrds, json);
    // The list is handed to itself, so it must not be emptied before it has been read.
    helper.onFacebookGetFrds(helper.getAllFBFriendsIDs());
    EXPECT_EQ(helper.getAllFBFrdsIDs(), "5,7");
    EXPECT_EQ(helper.getFBFrdNameWithId("5"), "Ana");
    EXPECT_EQ(helper.getFBFrdNameWithId("7"), std::nullopt);
    EXPECT_FALSE(helper.inviteFriendsReceived());
}

TEST_F(HelperObjectTest, SelectedMessagesBringAndSendLives) {
    java.pushSave(R"({"life":3})");
    // A message without a sender is not listed, so indexes 0 to 3 are the senders 11, 22, 33 and
    // 44. Selecting 0, 1 and 3 sends lives to 11 and 22 in one call and takes the gift from 44: 3
    // + 1 = 4.
    enter(Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage, "m0", nullptr, "gift", nullptr, "no sender");
    enter(Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage, "m1", "11", "need", nullptr, "A");
    enter(Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage, nullptr, "22", "need", "hi", "B");
    enter(Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage, "m3", "33", "gift", nullptr, "C");
    enter(Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage, "m4", "44", "gift", nullptr, "D");
    EXPECT_EQ(helper.getAcceptAndSendHeartFriends()->size(), 2);
    for (const int index : {0, 1, 3}) helper.messageList()->at<Dictionary>(index)->setInt("select", 1);
    helper.acceptFBRequest();

    EXPECT_EQ(GVDataManager::sharedManager()->getLifeNum(), 4);
    EXPECT_THAT(java.callsTo("sendLifeToFriend"), ElementsAre(R"(sendLifeToFriend(-1, "11,22"))"));
    // The selected message without an id leaves the list but is not deleted through Java.
    EXPECT_THAT(java.firstArguments("deleteAppRequest"), ElementsAre("m1", "m4"));
    ASSERT_EQ(helper.messageList()->size(), 1);
    EXPECT_EQ(helper.messageList()->at<Dictionary>(0)->getString("uid"), "33");
}

TEST_F(HelperObjectTest, ARequestIsAnsweredOnceAndOnlyToALivingTarget) {
    const auto target = make<Null>();
    EXPECT_FALSE(helper.postRequest(target, hearing("logged out"), kPostRequestType::SendLife, nullptr));
    java.answer("isFacebookLoggedIn", true);
    GVDataManager::sharedManager()->setLevel(2, 5, true, false, 1);
    const auto answerAgain = [&](Ref*) {
        heard.push_back("answered");
        helper.processCallbackFunc0(101);
    };
    helper.postRequest(target, answerAgain, kPostRequestType::PlayerPosition, nullptr);
    // The test keeps no reference to this target, so answer 102 finds it gone. The id is 102
    // because the refused request at the start used none up.
    helper.sendLifeToFriend("5", make<Null>(), hearing("gone"));
    for (const int id : {100, 101, 101, 102}) helper.processCallbackFunc0(id);

    EXPECT_THAT(java.callsTo("postRequest"), ElementsAre(R"(postRequest(101, 6, "2-5-1", 0))"));
    EXPECT_THAT(java.callsTo("sendLifeToFriend"), ElementsAre(R"(sendLifeToFriend(102, "5"))"));
    EXPECT_THAT(heard, ElementsAre("answered"));
}

TEST_F(HelperObjectTest, APurchaseThatCompletesAtOnceIsHeardOnce) {
    const auto target = make<Null>();
    // Java reports the purchase before the call returns, so the callback has to be registered
    // before Java is asked.
    java.script("buyIAPItem", [this](const auto&) {
        helper.onBuyIapItemCompleted("item");
        return JavaResult();
    });
    helper.buyIAPItem("item", 0, target, hearing("bought"));
    helper.onBuyIapItemCompleted("item");
    EXPECT_THAT(heard, ElementsAre(R"(bought {"success":1})"));
}

TEST_F(HelperObjectTest, TheShopListIsBuiltOnce) {
    // An empty list is not kept, which lets the real one be read next. Once that has been read,
    // the later "{}" goes unnoticed.
    EXPECT_TRUE(helper.getIAPProducts()->empty());
    java.answerText("getIAPItemIDText", R"({"iapitemlist":[{"ID":"a","Quantity":"100","Price":"5"},7,
                                                           {"ID":"b","Sale":"20","Symbol":"€"}]})");
    iapItemGroup group{.index = 1};
    helper.updateIAPGroup(&group);
    EXPECT_THAT(group, testing::FieldsAre(1, "", 0, 20, "b", "€"));
    java.answerText("getIAPItemIDText", "{}");
    for (const int index : {0, 2}) {
        group.index = index;
        helper.updateIAPGroup(&group);
        // Item a names no sale, and the 20 brought by b is still in the reused group. Index 2 is
        // past the end and leaves the other fields as index 0 filled them.
        EXPECT_THAT(group, testing::FieldsAre(index, "4.99", 100, 20, "a", "$"));
    }
}

struct Price {
    int platform;
    const char* language;
    const char* listed;
    const char* shown;
};

/// A case to each process, since the platform type is asked for only once.
class PriceTest : public HelperObjectTest, public testing::WithParamInterface<Price> {};

TEST_P(PriceTest, DependsOnPlatformAndLanguage) {
    java.answer("getPlatformType", GetParam().platform);
    java.languagePath = GetParam().language;
    java.answerText("getIAPItemIDText", concat(R"({"iapitemlist":[{"Price":")", GetParam().listed, R"("}]})"));
    iapItemGroup group;
    helper.updateIAPGroup(&group);
    EXPECT_EQ(group.symbol + group.price, GetParam().shown);
}

// The expected text is symbol and price joined. In the Korean rows 10000 becomes 11000 with ",000"
// after it, while 0.5 becomes a bare 0.
INSTANTIATE_TEST_SUITE_P(Shop, PriceTest,
                         testing::Values(Price{2, "zh-Hans", "5", "￥30"}, Price{3, "en", "5", "$5"},
                                         Price{13, "zh-Hans", "0.01", " 1分钱"}, Price{0, "ko", "10000", "$11000,000"},
                                         Price{0, "ko", "0.5", "$0"}, Price{0, "en", "0.01", "$0.01"}));

}  // namespace
}  // namespace quorrix::test
