/*
 * Tests how the store keeps a player's friends, both those stored under a save id and those from
 * Facebook, and the messages, hearts, recommendations and scores that go with them. The fixture
 * logs the player in, and handOver() gives the store its save data as JSON fields. A test then
 * calls the store, lets the scripted server answer through settle(), and compares the saved JSON,
 * the logged requests and the counters from effects(). Replies are queued before the calls that
 * need them, and connect() has to run before Facebook friends can be looked up.
 */
#include "cloud/UserDocumentManager.h"
#include "data/StoreFixture.h"
#include "engine/display/Sprite.h"
#include "platform/OBJCHelper.h"
#include "support/ScriptedServer.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A player with the save id 1234 who is logged in to the cloud service.
class Friends : public StoreFixture {
protected:
    // The document id equals the save id that SetUp() hands over, so the two sources agree unless
    // a test calls handOver() again.
    Friends() {
        java.preferences["document_info_json"] = R"({"documentId":"1234","token":"t","secret":"s"})";
        UserDocumentManager::getInstance()->setConfig("app", "social", 1, nullptr);
    }
    void SetUp() override { handOver(R"("saveId":1234)"); }

    /// Connects the player as "me", with the friends "ana" (save id 21), "bo" (none) and "cy" (save id 23).
    void connect() {
        java.answer("isFacebookLoggedIn", true);
        java.answerText("getFacebookUid", "me");
        // "bo" has no type and no entry among the save ids, so the friend list is one longer than
        // the save id map. Code that paired the two by position would give bo the id of cy.
        const auto list = fromJson(R"({"":[{"id":"ana","name":"Ana","type":"facebook"},{"id":"bo"},
                                           {"id":"cy","type":"facebook"}]})");
        for (const auto& entry : *list->get<Array>("")) OBJCHelper::helper()->getAllFBFriendsIDs()->append(entry);
        store->initFaceBookSaveId(fromJson(R"({"ana":{"uid":21},"cy":{"uid":23}})"));
    }

    /// The value of one parameter in each request that had it.
    std::vector<std::string> sent(const std::string& parameter) const {
        // Parameters are read from the logged encoding calls, whose text 1 is a JSON object. The
        // log covers the whole test, so a value sent earlier is still in a later result.
        std::vector<std::string> values;
        for (const auto& call : java.calls()) {
            if (call.method != "httpParametersEncode") continue;
            if (const auto value = fromJson(call.text(1))->findString(parameter)) values.push_back(*value);
        }
        return values;
    }

    // An entry without the field is listed by its id. Asked for "saveId", one list can therefore
    // show a Facebook friend as "cy" next to a stored friend as "32".
    static std::vector<std::string> fieldOfEach(const Array* entries, const std::string& field) {
        std::vector<std::string> values;
        for (int i = 0; i < entries->size(); ++i) {
            const auto* entry = entries->at<Dictionary>(i);
            values.push_back(entry->getString(field, entry->getString("id")));
        }
        return values;
    }

    // Answers take effect when settle() runs: in the befriending test the icon is still 1 before
    // that call and 6 after it.
    ScriptedServer server;
};

TEST_F(Friends, TheIntakeAppliesAndDeletesFriendMessagesAndKeepsStoredFriends) {
    handOver(R"("friendsDateBySaveId_count":1,"friendsDateBySaveId":{"0":{"saveId":"7","iconId":"1"}})");
    // A message reads save id, kind, date as yymmdd, icon and name, joined by underscores. The
    // list also holds a number, an empty text and a lone underscore, which must be passed over,
    // and one message with empty fields and a surplus one.
    server.reply(
        "msg/list",
        R"({"list":["1001_mustFriend_261216_3_N1", "1002_gift_261201_0_N2", "1002_gift_261116_0_N2", 5, "", "_",
        "1003_agreeIcecream_261216_5_N3", "_1003__agreeIcecream_261216_6_N3_extra", "7_mustFriend_261216_4_N4",
        "1004_mustFriend"]})");
    store->readSeverData();
    server.settle();

    // Friend 7 is updated in place from icon 1 to 4, while 1001 and 1004 are new, which makes
    // three.
    EXPECT_EQ(saved("friendsDateBySaveId_count"), "3");
    EXPECT_EQ(saved("friendsDateBySaveId/0"), R"({"saveId":"7","iconId":"4","askIcecreamDate":"0"})");
    EXPECT_EQ(
        saved("friendsDateBySaveId/1"),
        R"({"saveId":"1001","iconId":"3","sendHeartDate":"0","askIcecreamDate":"0","type":"saveId","name":"1001"})");
    // Two agreeIcecream messages came from 1003. The icon of the first, 5, is kept, while the
    // activity adds up to 4.
    EXPECT_EQ(saved("friendsAgreeIcecreamData"), R"({"0":{"saveId":"1003","iconId":5,"sendDate":0}})");
    EXPECT_EQ(saved("friendsActiveDate"), R"({"0":{"friendId":"1003","type":"saveId","activeNum":4}})");
    EXPECT_EQ(effects(), (Effects{.counted = 5, .saves = 8}));
    // The ids are rebuilt from the first five fields that are not empty, so the message with the
    // extra parts goes out as 1003_agreeIcecream_261216_6_N3. Gifts are not in this request,
    // whether they are kept, as the one of 261201, or too old, as the one of 261116.
    EXPECT_THAT(sent("msgs"), ElementsAre("1001_mustFriend_261216_3_N1,1003_agreeIcecream_261216_5_N3,"
                                          "1003_agreeIcecream_261216_6_N3,7_mustFriend_261216_4_N4,1004_mustFriend"));
    EXPECT_THAT(fieldOfEach(store->getSendHeartMessages(), "time"), ElementsAre("261201"));

    // A null answer empties the heart messages and sends no further "msgs", so the count over the
    // whole test stays at 1.
    store->getMessage(nullptr);
    EXPECT_TRUE(store->getSendHeartMessages()->empty());
    EXPECT_EQ(sent("msgs").size(), 1u);
}

TEST_F(Friends, ClosingAGapInTheListOverwritesNoFriend) {
    // The count says 2, but only position 1 is filled. Friend 7 moves down to 0 so that 8 can take
    // position 1, where it would otherwise overwrite 7.
    handOver(R"("friendsDateBySaveId_count":2,"friendsDateBySaveId":{"1":{"saveId":"7"}})");
    store->addFriendsDataBySaveId({.saveId = "8"});
    // The result 1 means that the friend was found. It is not a position, since 7 is at 0.
    EXPECT_EQ(store->setSendTimeBySaveId("7", kToday), 1);
    EXPECT_EQ(store->setSendTimeBySaveId("9", kToday), -1);
    EXPECT_EQ(saved("friendsDateBySaveId/0/saveId") + saved("friendsDateBySaveId/1/saveId"), R"("7""8")");
    EXPECT_EQ(store->getSendTimeBySaveId("7"), kToday);
    EXPECT_EQ(store->getSendTimeBySaveId("8"), 0);
}

TEST_F(Friends, AFriendWithoutASaveIdShiftsNobody) {
    // Even the player's own save id has no Facebook id until connect() has run.
    EXPECT_FALSE(store->getFidUseSaveId("1234"));
    connect();
    EXPECT_FALSE(store->getSaveIdUseFid("bo"));
    EXPECT_EQ(store->getSaveIdUseFid("cy"), "23");
    EXPECT_EQ(store->getFidUseSaveId("23"), "cy");
    EXPECT_EQ(store->getFidUseSaveId("1234"), "me");
    EXPECT_EQ(store->getIdType("21") + store->getIdType("22"), 1);
    EXPECT_TRUE(store->checkIsMyFreindsBySaveID(23));
    EXPECT_EQ(store->getFriendName("bo"), "");
    store->getFacebookFriendsSaveIds();
    EXPECT_THAT(sent("uuids"), ElementsAre("ana,bo,cy"));
}

TEST_F(Friends, CandidatesAreThoseNotYetTriedTodayMostActiveFirst) {
    connect();
    for (const char* id : {"21", "31", "32"}) store->addFriendsDataBySaveId({.saveId = id});
    EXPECT_EQ(store->getAllFriends().size(), 5u) << "21 is there already, as Ana";
    EXPECT_EQ(store->getTypeBySaveId("21") + store->getTypeBySaveId("31"), "facebooksaveId");
    store->addFriendActive("32", 5);
    store->addFriendActive("23", 3);
    // Activity sorts the list: 32 has 5, and cy, whose save id is 23, has 3. ana and 31 were given
    // none and follow. bo has no save id and is left out.
    EXPECT_THAT(fieldOfEach(store->getOnlyAskFriends(), "saveId"), ElementsAre("32", "cy", "ana", "31"));

    // Hearts and requests are tracked apart. ana and 32 got a heart today, while cy and ana,
    // reached through save id 21, were asked today, and 31 has agreed. So cy may still get a
    // heart, and 32 may still be asked.
    store->addFbFriendsSendData({.uid = "ana", .sendDate = kToday});
    store->setSendTimeBySaveId("32", kToday);
    store->addFbFriendsAskIcecreamData("cy", kToday);
    store->setAskIcecreamTimeBySaveId("21", kToday);
    store->addFriendAgreeIcecreamData({.saveId = "31"});
    EXPECT_THAT(fieldOfEach(store->getOnlySendHeartFriends(), "saveId"), ElementsAre("cy", "31"));
    EXPECT_THAT(fieldOfEach(store->getOnlyAskFriends(), "saveId"), ElementsAre("32"));
    // The helper's own list covers the Facebook friends and keeps bo, who needs no save id here.
    // ana is missing until the clock moves on by a day.
    EXPECT_THAT(fieldOfEach(OBJCHelper::helper()->getOnlySendHeartFriends(), "id"), ElementsAre("bo", "cy"));
    now += 86400;
    EXPECT_THAT(fieldOfEach(OBJCHelper::helper()->getOnlySendHeartFriends(), "id"), ElementsAre("ana", "bo", "cy"));

    handOver("");
    EXPECT_FALSE(store->getIsHaveThisFriendInAllFriends("31"));
}

TEST_F(Friends, BefriendingLeavesAMessageAndFetchesTheIcon) {
    for (int request = 0; request < 3; ++request) {
        server.reply(ScriptedServer::kAnyPath, R"({"ret":"","uid":55,"val":"{\"iconId\":\"6\"}"})");
    }
    store->setHeadId(3);
    store->addFriendEachOther("55");
    EXPECT_THAT(sent("val"), ElementsAre(R"({"iconId":"3"})"));
    // The message carries the sender's save id, the kind, today's date, the head 3 chosen above
    // and, in the place of the name, the save id again.
    EXPECT_THAT(sent("msg"), ElementsAre("1234_mustFriend_261216_3_1234"));
    EXPECT_EQ(store->getIconIdBySaveId("55"), 1);
    server.settle();
    EXPECT_EQ(saved("friendsDateBySaveId/0/iconId"), R"("6")");
    EXPECT_EQ(saved("isNeedChooseHead"), "1");
    EXPECT_EQ(store->getIconData(fromJson(R"({"uid":0,"val":"{\"iconId\":\"6\"}"})")), 1);
}

TEST_F(Friends, TheSaveIdIsStoredOnceAndNeverReplaced) {
    // With no save id in the data, 1234 is taken from the document id and stored.
    handOver("");
    EXPECT_EQ(store->getSaveIDStr(), "1234");
    EXPECT_EQ(effects(), (Effects{1, 1}));
    // If the data holds a different id, the store still answers 1234 but leaves the stored 9 as it
    // is.
    handOver(R"("saveId":9)");
    EXPECT_EQ(store->getSaveId(), 1234);
    EXPECT_EQ(saved("saveId"), "9");
}

TEST_F(Friends, RecommendationsLeaveOutThePlayerTheirFriendsAndTheSurplus) {
    store->addFriendsDataBySaveId({.saveId = "2"});
    // The range starts with ids that must not be offered: the player's own, 98 with an empty
    // legacy text and 99 with none.
    std::string range = R"({"uid":1234},{"uid":98},{"uid":99})";
    std::string legacy = R"("1234":"Me,1,saveId","98":"")";
    for (int uid = 1; uid <= 45; ++uid) {
        range += fill(R"(,{"uid":%d})", uid);
        legacy += fill(R"(,"%d":"N%d,3,saveId")", uid, uid);
    }
    store->getRecommendFriends(fromJson(fill(R"({"total":1,"range":[%s],"legacy":{%s}})", range, legacy)));
    // Of the 48 ids, the player, 98, 99 and friend 2 drop out, and 40 of the remaining 44 are
    // kept. Position 1 holds 3 because 2 was skipped.
    EXPECT_EQ(saved("recommendFriendsDate_count"), "40");
    EXPECT_EQ(saved("recommendFriendsDate/1"),
              R"({"saveId":"3","iconId":"3","sendHeartDate":"0","askIcecreamDate":"0","type":"saveId","name":"N3"})");

    // Reading the counters starts them again, so this call drops what came before the deletions.
    effects();
    EXPECT_FALSE(store->delRecommendFriendsDate(2));
    EXPECT_TRUE(store->delRecommendFriendsDate(3));
    EXPECT_EQ(saved("recommendFriendsDate/1/saveId"), R"("4")");
    store->getRecommendFriends(nullptr);
    EXPECT_EQ(saved("recommendFriendsDate_count"), "39");
    EXPECT_EQ(effects(), (Effects{1, 2}));
}

TEST_F(Friends, GiftsAndInvitationsAreRecorded) {
    // The stored version 4 gives the new message version 5. Its 50 goes into the third reward, and
    // the other two stay at 0.
    handOver(R"("messageGMVer":4)");
    store->addMessageGMOwn(50, "Thank you");
    EXPECT_EQ(toJson(store->getRequestFriendMessages()),
              R"([{"messageVer":"5","gameVer":"1.0.0","rewardType1":"Dia","rewardNum1":"0","rewardType2":"Dia",)"
              R"("rewardNum2":"0","rewardType3":"Dia","rewardNum3":"50","type":"messageGMOwn"}])");
    EXPECT_THAT(saved("messageGMOwnDate/0"), HasSubstr("Thank you"));
    EXPECT_EQ(effects(), (Effects{1, 2}));

    // The order matters: C names A before A is among the inviting friends and is not recorded,
    // while B names A afterwards and is.
    store->checkInvitedFriend("C", "A");
    store->addInvitingFriend("A");
    store->checkInvitedFriend("B", "A");
    EXPECT_EQ(saved("invitingFriends") + saved("invitedFriends"), R"({"A":1}{"B":"A"})");
    EXPECT_EQ(effects(), (Effects{.counted = 1}));
}

TEST_F(Friends, ABoardNamesRanksAndThanksBothKindsOfFriend) {
    EXPECT_EQ(store->getRankInFriends(), -1);
    connect();
    store->addFriendsDataBySaveId({.saveId = "31"});
    store->scoreBoards().level = {{"21", 900}, {"31", 500}, {"1234", 100}};
    store->setHighscore(500);
    // Ranks count from 0. The highscore of 500 equals the score of 31, and the player still stands
    // behind that friend.
    EXPECT_EQ(store->getRankInFriends(), 2);
    EXPECT_EQ(store->getFriendsName(0), "Ana");
    EXPECT_EQ(store->getFriendsName(1), "ID:31");
    EXPECT_FALSE(store->getFriendsName(3));
    EXPECT_EQ(store->getFriendState(2), FriendBoards::kIsThePlayer);
    // Position 0 is a Facebook friend and 1 a stored one, so the loop covers both ways of
    // recording a heart.
    for (const int index : {0, 1}) {
        EXPECT_EQ(store->getFriendState(index), FriendBoards::kHeartNotSent);
        store->giveFriendHeart(index);
        EXPECT_EQ(store->getFriendState(index), FriendBoards::kHeartSentToday);
    }
    EXPECT_EQ(store->getFriendActive("21") + store->getFriendActive("31"), 2);

    // The userobject carries 2, 4 and 1, the numbers setLevel() gets as well. Only the list comes
    // back from getFrdLevelDic().
    store->setFrdLevelDic(fromJson(R"({"list":[1],"userobject":{"world":2,"level":4,"quest":1}})"));
    store->setLevel(2, 4, true, false, 1);
    EXPECT_EQ(toJson(store->getFrdLevelDic()), "[1]");
}

TEST_F(Friends, ThereAreSixAvatarsAndAPlaceholder) {
    Files::instance().setSearchPaths({"png/2x"});
    // -1 and 6 lie just outside the valid types 0 to 5 and must give null.
    for (int type = -1; type <= 6; ++type) EXPECT_EQ(store->getFriendIcon(type) != nullptr, type >= 0 && type < 6);
    EXPECT_TRUE(store->getMyFacebookIcon());
    EXPECT_FALSE(store->getFriendIconByUid("nobody"));
}

}  // namespace
}  // namespace quorrix::test
