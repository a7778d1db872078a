/*
 * Checks which request line each call of the manager produces, and when the call is refused. A
 * test stores a document with configure(), makes the call and compares what the scripted server
 * received: path, parameters in order, token and signature. The signature shows its key in
 * brackets, so "<S>" means the document's secret and "<APP>" the app key. The last tests leave the
 * request lines and cover the stored document, the delegate and the shake, whose effects appear in
 * the preferences and alerts.
 */
#include <functional>

#include "BuildSettings.h"
#include "CloudFixture.h"
#include "platform/facade/DeviceEvents.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using RequestTest = CloudFixture;

// Sends each row three times: with a full identity, with an empty token and without a document.
TEST_F(RequestTest, EachRequestHasItsPathParametersAndRefusalRule) {
    // An Open request goes out even with an empty token; NeedsLogin returns -1 and sends nothing.
    enum Guard { Open, NeedsLogin };
    auto& m = manager;
    const ResultCallback none;
    // `request` stops before the token and the signature, which the loop adds. Values are encoded
    // one by one before they are joined: "a&b=c+d%41" goes out as "a%26b%3Dc%2bd%2541", so its &
    // can't start another parameter and its %41 can't turn into an A. The plus is written in lower
    // case, unlike the other codes.
    const struct {
        std::function<int()> send;
        const char* request;
        Guard guard = Open;
    } cases[] = {
        {[&] { return m.login("a", "t", "u", "p", 1, none); },
         "auth/login?app_id=a&type=t&uuid=u&password=p&checker=1&"},
        {[&] { return m.bind("t", "u", "p", false, none); }, "auth/bind?type=t&uuid=u&password=p&unique=0&"},
        {[&] { return m.relate("t", "u", "p", true, none); }, "auth/relate?type=t&uuid=u&password=p&", NeedsLogin},
        {[&] { return m.query("k", "u", none); }, "data/get?type=weixin&uuid=u&key=k&", NeedsLogin},
        {[&] { return m.query_saveID("k", "9", none); }, "data/get?type=&uuid=9&key=k&", NeedsLogin},
        {[&] { return m.queryBatch("k", "1,2", none); }, "data/batch?type=weixin&uuids=1%2C2&key=k&", NeedsLogin},
        {[&] { return m.queryBatch2("k", "1", none); }, "data/batch?type=&uuids=1&key=k&", NeedsLogin},
        {[&] { return m.sync(-2, "k", "a&b=c+d%41", none); }, "data/sync?cas=-2&key=k&val=a%26b%3Dc%2bd%2541&",
         NeedsLogin},
        {[&] { return m.queryMessageData(none); }, "msg/list?"},
        {[&] { return m.addMessageData("u", "m", none); }, "msg/add?uids=u&msg=m&", NeedsLogin},
        {[&] { return m.addMessageData("a", "u", "b", "c", "d", "e", none); }, "msg/add?uids=u&msg=a_b_c_d_e&"},
        {[&] { return m.delMessageData("m", none); }, "msg/delete?msgs=m&", NeedsLogin},
        {[&] { return m.delMessageData("a", "b", "c", "d", "e", "f", none); }, "msg/delete?msgs=a_b_c_d_e_f&"},
        {[&] { return m.cleanAllMessage(none); }, "msg/clear?"},
        {[&] { return m.pushReputationData("t", 1, "d", none); }, "queue/sync?type=t&score=1&expire=0&data=d&"},
        {[&] { return m.pushLoginData("t", 1, "d", none); }, "queue/sync?type=t&score=1&expire=0&data=d&"},
        {[&] { return m.syncBestScoreData("t", 1, 2, 3, "d", none); },
         "queue/sync?type=t&score=1&start_at=2&expire=3&data=d&"},
        {[&] { return m.pushGlobalBuyData("t", 1, 2, "d", none); },
         "queue/sync?type=t&score=1&expire=0&award=2&data=d&"},
        {[&] { return m.queryReputationSpecData("t", none); }, "queue/spec?type=t&expire=0&"},
        {[&] { return m.queryReputationData("t", 1, 2, none); },
         "queue/query?type=t&expire=0&start=1&stop=2&legacy=t&"},
        {[&] { return m.queryLoginData("t", 1, 2, none); }, "queue/query?type=t&expire=0&start=1&stop=2&legacy=login&"},
        {[&] { return m.queryBestScoreList("t", 1, 2, 3, 4, none); },
         "queue/query?type=t&start=1&stop=2&legacy=t&start_at=3&expire=4&"},
        {[&] { return m.queryGlobalBuyData("t", 1, 2, none); },
         "queue/query?type=t&expire=0&start=1&stop=2&legacy=t&pool=1&"},
        {[&] { return m.queryRankData(1, 2, 3, none); }, "rank/query?limit=1&seconds=2&size=3&"},
        {[&] { return m.queryMatchRankData(1, 2, 3, none); }, "rank/query?limit=1&seconds=2&size=3&type=match&"},
        {[&] { return m.syncRankData(1, 2, 3, 4, "d", none); }, "rank/sync?score=1&seconds=2&size=3&step=4&data=d&"},
        {[&] { return m.syncMatchRankData(1, 2, 3, 4, "d", none); },
         "rank/sync?score=1&seconds=2&size=3&step=4&data=d&type=match&"},
        {[&] { return m.pushRankData(1, 2, 3, 4, "d", none); }, "rank/push?score=1&seconds=2&size=3&step=4&data=d&"},
        {[&] { return m.receiveRankReward(none); }, "rank/mark?"},
        {[&] { return m.queryCommendFriends(1, 2, "d", none); }, "bakery/near?level=1&size=2&data=d&"},
        {[&] { return m.inputInviteCode("c", 1, "d", none); }, "bakery/verify?code=c&level=1&data=d&"},
        {[&] { return m.queryInvitedFriendList(none); }, "bakery/query?"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.request);
        // Stored afresh before each call, because the manager is shared and earlier rows may have
        // changed what it holds.
        configure(kOwnDocument);
        EXPECT_EQ(row.send(), 0);
        EXPECT_THAT(server.takeRequests(), ElementsAre(concat(row.request, "token=T&sig=<S>")));

        // This document has no secret, so the signature falls back to the app key.
        configure(R"({"token":""})");
        EXPECT_EQ(row.send(), row.guard == Open ? 0 : -1);
        EXPECT_EQ(server.takeRequests(), row.guard == Open ? Lines{concat(row.request, "token=&sig=<APP>")} : Lines{});

        // Without a document the open calls still return 0, but only the first row, the login,
        // sends anything: it is the one that can obtain an identity.
        configure("");
        EXPECT_EQ(row.send(), row.guard == Open ? 0 : -1);
        EXPECT_EQ(server.takeRequests().size(), &row == cases ? 1u : 0u);
    }
    configure(kOwnDocument);
    // An empty list of ids is refused even with a valid login.
    EXPECT_EQ(manager.queryBatch("k", "", none), -1);
}

TEST_F(RequestTest, TheSignatureCoversTheRawParametersAndIsSentUnencoded) {
    configure(kOwnDocument);
    // A signature with + and = in it shows whether it gets encoded on its way out.
    java.answerText("httpParametersEncode", "a+b=");
    manager.queryReputationSpecData("5% \"x\"", nullptr);
    // The signed text is JSON of the values before encoding. It keeps the order of the request and
    // includes the token, but not the signature.
    EXPECT_EQ(java.calls().back().text(1), R"({"type":"5% \"x\"","expire":"0","token":"T"})");
    EXPECT_THAT(server.takeRequests(), ElementsAre(testing::EndsWith("&token=T&sig=a+b=")));

    // When Java gives no signature the request still goes out, without the sig parameter.
    java.answerText("httpParametersEncode", std::nullopt);
    manager.queryMessageData(nullptr);
    EXPECT_THAT(server.takeRequests(), ElementsAre("msg/list?token=T"));
}

TEST_F(RequestTest, OnlyChinaHasItsOwnEndpoint) {
    configure(kOwnDocument);
    for (const std::string country : {"cn", "Cn", "cn ", "chn", ""}) {
        // Takes effect without a new configure(), so the country is looked up for each request.
        java.country = country;
        manager.queryMessageData(nullptr);
        // Of these texts only "cn" and "Cn" have two characters: case doesn't matter, but a
        // trailing space does. For the others the line starts directly with the path.
        const std::string endpoint = country.size() == 2 ? settings::kCloudUrlChina : "";
        EXPECT_THAT(server.takeRequests(), ElementsAre(StartsWith(endpoint + "msg/list?")));
    }
}

TEST_F(RequestTest, TheDocumentFileStandsInForAnEmptyPreference) {
    // Before setConfig() there is no document, and the id is -1.
    EXPECT_EQ(manager.getDocumentId(), -1);
    java.documentFile = kOtherDocument;
    // The file counts only when the preference is empty. A preference that is damaged, or lacks
    // its token, gives -1 although the file holds a good document with id 9.
    const std::pair<const char*, int> cases[] = {
        {kOwnDocument, 7}, {"", 9}, {"damaged", -1}, {R"({"documentId":"7"})", -1}};
    for (const auto& [preference, id] : cases) {
        configure(preference);
        EXPECT_EQ(manager.getDocumentId(), id) << preference;
    }
    manager.clearLocalData();
    // The joined text is empty only if both copies were cleared.
    EXPECT_EQ(java.documentFile + storedDocument(), "");
}

TEST_F(RequestTest, ADelegateThatIsGoneIsNotAsked) {
    struct Gone : UserDocumentManagerDelegate {
        int parseGameLevelByGameData(const char*) override { return 12; }
        int parseGameGoldNumber(const char*) override { return 0; }
    };
    // The delegate dies at the end of this statement, before the manager could ask it for a level.
    manager.setConfig("APP", "weixin", 1, std::make_unique<Gone>().get());
    // The 36 characters stand for the prefix of a server copy. A living delegate would have put
    // "level 12" into the prompt.
    manager.showReplaceLocalDocumentMessageBox(std::string(36, 'x') + R"({"extInfo":{"uid":"1"},"data":""})", 1,
                                               nullptr);
    EXPECT_THAT(java.firstArguments("showAlert"), ElementsAre(StartsWith("Do you want to load 1's save file?")));
}

TEST_F(RequestTest, AShakeShowsThePlayersNearTheLastLocation) {
    configure(kOwnDocument);
    // No location is known yet, so this shake only shows the first of the three alerts checked at
    // the end.
    SNSFunction_onPhoneShaked();
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // 121.47 appears as 121.470001 in the request because it passes through a float; 30.5 is exact
    // in binary.
    SNSFunction_onPhoneUpdateLocation(30.5, 121.47);
    // Entries count only as objects with a numeric uid, so "5" and 6 are left out and 4 and 7 are
    // shown.
    server.reply("geo/near", R"({"list":[{"uid":4},{"uid":"5"},6,{"uid":7}]})");
    SNSFunction_onPhoneShaked();
    EXPECT_THAT(server.takeRequests(), ElementsAre("geo/near?key=&latitude=30.500000&longitude=121.470001"
                                                   "&max_distance=50&offset=0&second=5&limit=3&token=T&sig=<S>"));
    // The scripted reply served the previous shake; this one finds nobody, and its alert has an
    // empty text.
    SNSFunction_onPhoneShaked();
    server.settle();
    EXPECT_THAT(java.firstArguments("showAlert"), ElementsAre("Can't locate position!", "  uid:4  uid:7", ""));
}

}  // namespace
}  // namespace quorrix::test
