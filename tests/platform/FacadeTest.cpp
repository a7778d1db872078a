/*
 * Calls the game's facade functions and checks both directions: the text of the calls that reach
 * the scripted Java side, and the values returned for scripted answers, preferences and remote
 * settings. Several functions keep what they once learned, such as the platform type, the advert
 * rules and the quest wait, so the order of steps within a test matters. Time moves when a test
 * changes `now`, which the fixture's clock reads.
 */
#include <zlib.h>

#include <climits>

#include "BridgeFixture.h"
#include "engine/base/Values.h"
#include "platform/GameConfig.h"
#include "platform/SNSFunction.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/calls/SocialCalls.h"
#include "platform/calls/StorageCalls.h"
#include "platform/entries/AnswerEntries.h"

namespace quorrix::test {
namespace {

using FacadeTest = BridgeFixture;

TEST_F(FacadeTest, ForwardersThatChangeTheirNameOrArguments) {
    // Expected is the first call as Java receives it, or an empty text where no call may be made.
    // LONG_MAX is cut to the largest 32-bit number, and an address that merely starts with "HTTP"
    // still gets a scheme in front.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { SNSFunction_sendEmail("a", "b", "c"); }, R"(sendEmail("a", "b", "c", null))"},
        {[] { SNSFunction_reportScore(120, "board"); }, "commitScore(120)"},
        {[] { SNSFunction_isInterstitialAdLoaded(); }, "hasBanner()"},
        {[] { SNSFunction_hasADMobInterstitial(); }, "isInterstitialAdLoaded()"},
        {[] { SNSFunction_shareByAirDrop(3); }, R"(publicFBPassLevel("", "", 3))"},
        {[] { SNSFunction_umEvent("a", "b", LONG_MAX); }, R"(umEvent("a", "b", 2147483647))"},
        {[] { SNSFunction_showFlurryOffer(); }, R"(showPopupOfferOfType("getjarWall"))"},
        {[] { SNSFunction_playADMobInterstitial(); }, R"(showPopupAd(-1, "interstitial"))"},
        {[] { SNSFunction_openBrowser("HTTP.example"); }, R"(openURL("http://HTTP.example"))"},
        {[] { SNSFunction_openBrowser("https://a"); }, R"(openURL("https://a"))"},
        {[] { SNSFunction_getFriendGiftData(0); }, R"(getConfigString("kGiveFriendGiftListC"))"},
        {[] { SNSFunction_getFriendGiftData(1); }, R"(getConfigString("kGiveFriendGiftListB"))"},
        {[] { SNSFunction_getFriendGiftData(-1); }, R"(getConfigString("kGiveFriendGiftListA"))"},
        {[] { SNSFunction_saveGameData(nullptr); }, R"(saveGame(""))"},
        {[] { SNSGameHelper_showAlertKakao(1, "", "m", nullptr, ""); }, R"(showAlert(1, null, "m", null, null))"},
        {[] { SNSGameHelper_askForGift("a", nullptr); }, ""},
        {[] { SNSGameHelper_copyToClipboard(nullptr); }, ""},
        {[] { SNSFunction_doJavaFunction(nullptr); }, ""},
    };
    for (const auto& [call, expected] : cases) {
        java.forgetCalls();
        call();
        EXPECT_EQ(java.calls().empty() ? "" : java.calls().front().written, expected);
    }
}

TEST_F(FacadeTest, ANullAnswerIsToldFromAnUnreachableHelper) {
    EXPECT_EQ(SNSFunction_getNSDefaultString("unset"), "");
    EXPECT_EQ(SNSFunction_getRemoteConfigString("unset"), std::nullopt);
    java.present = false;
    EXPECT_EQ(SNSFunction_getNSDefaultString("unset"), std::nullopt);
    EXPECT_EQ(SNSFunction_readDocumentJson(), "");
    EXPECT_EQ(SNSFunction_getPackageType(), -1);

    java.present = true;
    // The first number Java gives is kept, so the later 5 changes nothing. The -1 that stood for
    // the absent helper was not kept.
    for (const int answer : {2, 5}) {
        java.answer("getPackageType", answer);
        java.answer("getPlatformType", answer);
        EXPECT_EQ(SNSFunction_getPackageType(), 2);
        EXPECT_EQ(SNSGameHelper_getPlatformType(), 2);
    }
}

TEST_F(FacadeTest, CommandsAreExactAndTheirTextsEscaped) {
    SNSFunction_showSpotAd(nullptr);
    // The quotes are escaped in the command, so this text cannot close its field and add a func of
    // its own.
    SNSFunction_showSpotAd(R"(a","func":105)");
    SNSFunction_showVideoAd(IntCallback());
    SNSFunction_showVideoAd(hearing("video"));
    SNSFunction_showAdWall();
    SNSFunction_spendPoints(-5);
    // Takes id 102 although its callback is null, while the empty callback of the first video call
    // sent no reqId at all.
    SNSFunction_queryHelperOpr("u", nullptr, true);
    SNSFunction_shareAirDrop(nullptr, "t\n", nullptr, nullptr, "b");
    SNSFunction_hideInterstitial();
    java.answerText("doJavaFunction", "12 points");
    EXPECT_EQ(SNSFunction_getPoints(), 12);
    EXPECT_THAT(java.firstArguments("doJavaFunction"),
                ElementsAre(R"({"func":100,"name":""})", R"({"func":100,"name":"a\",\"func\":105"})", R"({"func":101})",
                            R"({"func":101,"reqId":101})", R"({"func":102})", R"({"func":105, "points":-5})",
                            R"({"func":107,"reqId":102,"showloading":1,"uuid":"u"})",
                            R"({"func":108,"reqId":103,"title":"t\n","url":"","image":"","bkimage":"b"})",
                            R"({"func":109})", R"({"func":104})"));
}

TEST_F(FacadeTest, AShareReportsSuccessOnceAndAtOnce) {
    SNSFunction_shareAirDrop(nullptr, "title", "url", hearing("shared"), nullptr);
    EXPECT_THAT(heard, ElementsAre("shared 1"));
    enter(Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallback, 101, 1);
    EXPECT_THAT(heard, ElementsAre("shared 1"));
}

TEST_F(FacadeTest, ClockPartsAreAskedOnceASecondWhicheverWayTheClockMoves) {
    EXPECT_EQ(SNSFunction_getCurrentHour(), 12);
    now += 0.5;
    // 12:30:15 is 45015 seconds into the day, and 1781526615 - 45015 = 1781481600. Half a second
    // after the first question the parts already held are used, so Java is not asked again.
    EXPECT_EQ(SNSFunction_getTodayZeroTime(), 1'781'481'600);
    EXPECT_EQ(java.count("getCurrentHour"), 1);
    now += 3600;
    EXPECT_EQ(SNSFunction_getCurrentHour(), 13);
    // Goes from 13:30 back to 10:30: held parts must be dropped when time runs backwards too, not
    // just when they grow old.
    now -= 3 * 3600;
    EXPECT_EQ(SNSFunction_getCurrentHour(), 10);
}

TEST_F(FacadeTest, TheQuestWaitHoldsForAnHour) {
    EXPECT_EQ(GameConfig::getQuestWaitingTime(), 28800);
    // The first reading, 8 hours or 28800 seconds, is held for 3600 seconds. The new setting is
    // still unseen after 3599 and gives 2 * 3600 = 7200 one second later.
    java.remoteConfig["kQuestWaitHours"] = "2";
    now += 3599;
    EXPECT_EQ(GameConfig::getQuestWaitingTime(), 28800);
    now += 1;
    EXPECT_EQ(GameConfig::getQuestWaitingTime(), 7200);
}

TEST_F(FacadeTest, OffersDependOnHavingPaidAndOnTheDay) {
    java.remoteConfig["kPopupOfferSpin5"] = "1";
    // Two requests on 15 June and one on the 16th, before any payment; a fourth follows on the
    // 17th, after one. The counts below are totals over the whole test.
    for (const int days : {0, 0, 1}) {
        now += days * 86400;
        SNSFunction_showSpin5Popup();
    }
    SNSFunction_showInGamePopup();
    EXPECT_FALSE(SNSFunction_hasDailyBonus());

    java.answer("getTotalPayment", 1);
    now += 86400;
    SNSFunction_showSpin5Popup();
    SNSFunction_showInGamePopup();
    EXPECT_EQ(java.count("showSpin5PopupOffer"), 2);
    EXPECT_EQ(java.count("showPopupOffer"), 1);
    EXPECT_TRUE(SNSFunction_hasDailyBonus());
    // Two days have been added by now, so this is the current date, 17 June, and the bonus is no
    // longer offered.
    java.extraInfo["kSlotDailyBonusDate"] = "260617";
    EXPECT_FALSE(SNSFunction_hasDailyBonus());
}

TEST_F(FacadeTest, UnfitRemoteValuesGiveTheDefaults) {
    // The largest accepted number is 9999; zero, negative numbers and 10000 fall back to 50.
    for (const auto& [remote, times] : {std::pair{"0", 50}, {"-3", 50}, {"10000", 50}, {"9999", 9999}}) {
        java.remoteConfig["kPopupOfferSpinTimes"] = remote;
        EXPECT_EQ(SNSFunction_getPopupOfferSpinTimes(), times);
    }
    // The last day lacks a digit, making 20 characters where two full dates and a comma take 21,
    // so the default period is given.
    java.remoteConfig["QuellmireActivityMain"] = "2026:01:01,2026:01:2";
    EXPECT_EQ(SNSFunction_getActivityTime(), "2016:05:23,2016:06:12");
    java.remoteConfig["QuellmireActivityMain"] += "0";
    EXPECT_EQ(SNSFunction_getActivityTime(), "2026:01:01,2026:01:20");
}

TEST_F(FacadeTest, TheAdvertRulesAreReadUntilThereAreSome) {
    // Texts without a single rule give null and are not kept, so the next call reads again. After
    // that {"a":1} is kept, and {"a":2} goes unnoticed.
    for (const char* text : {"", "{ }", "broken"}) {
        java.preferences["advertise_config"] = text;
        EXPECT_EQ(SNSFunction_getAdvertConfig(), nullptr) << text;
    }
    for (const char* text : {R"({"a":1})", R"({"a":2})"}) {
        java.preferences["advertise_config"] = text;
        EXPECT_EQ(SNSFunction_getAdvertConfig()->getInt("a"), 1);
    }
}

TEST_F(FacadeTest, GuardedNumbersComeBackUnlessEdited) {
    EXPECT_EQ(SNSFunction_getEncryptInt("k", 7), 7);
    // The first call stored its default of 7, so the 8 offered here is not used.
    EXPECT_EQ(SNSFunction_getEncryptInt("k", 8), 7);
    for (const long value : {0L, -12L, 5'000'000'000L}) {
        SNSFunction_setEncryptInt("k", value);
        EXPECT_EQ(SNSFunction_getEncryptInt("k", 8), value);
    }
    SNSFunction_setEncryptInt("k", LONG_MAX);
    EXPECT_GT(SNSFunction_getEncryptInt("k", 8), 0);
    // A number edited behind the function's back reads as 0, not as the default of 8.
    java.preferences["k"] = "999999";
    EXPECT_EQ(SNSFunction_getEncryptInt("k", 8), 0);
}

TEST_F(FacadeTest, TheExperienceTable) {
    for (const auto& [level, experience] :
         {std::pair{-1, 0}, {1, 310}, {2, 1100}, {99, 52'550'850}, {150, 52'550'850}}) {
        EXPECT_EQ(SNSFunction_getPindrelExpOfLevel(level), experience);
    }
    int64_t sum = 0;
    // The loop's step adds level `count` before raising it, so each check compares with the sum of
    // the levels below: for 3 that is (310 + 1100) / 100 = 14.
    for (int count = 1; count < 120; sum += SNSFunction_getPindrelExpOfLevel(count++)) {
        ASSERT_EQ(SNSFunction_getPindrelExpOfLevelAddup(count), sum / 100);
    }
    EXPECT_EQ(SNSFunction_getPindrelExpOfLevelAddup(INT_MAX), INT_MAX);
}

TEST_F(FacadeTest, DeflatedDataInflatesAgain) {
    for (const size_t size : {0, 100'000}) {
        // One byte of extra room lets output that is too long show up, and keeps the buffer
        // non-empty for size 0. Below, `length` goes in as the room and comes out as the bytes
        // written.
        std::vector<uint8_t> data(size), packed, unpacked(size + 1);
        for (size_t i = 0; i < size; ++i) data[i] = uint8_t(i * i >> 7);
        ASSERT_EQ(SNSFunction_deflateData(data, packed), 0);
        uLongf length = unpacked.size();
        ASSERT_EQ(uncompress(unpacked.data(), &length, packed.data(), packed.size()), Z_OK);
        unpacked.resize(length);
        EXPECT_EQ(unpacked, data);
    }
}

}  // namespace
}  // namespace quorrix::test
