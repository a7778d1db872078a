/*
 * Runs whole synchronizations between a scripted Java side and a scripted server. The flow logs in
 * if there is no identity or another account is wanted, fetches the server's copy and uploads the
 * local save. The reply to the upload can accept it, report a conflict or report a takeover, and
 * the last two may replace the save or end the game. A test calls configure() first, as that
 * discards earlier requests, calls and outcomes, then scripts the replies and begins. Results are
 * read from the requests, the callback's outcomes, the stored document and the recorded Java
 * calls.
 */
#include "CloudFixture.h"
#include "support/LogCapture.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Without an identity there is no token, and the app key signs.
constexpr char kAnonymousLogin[] = "auth/login?app_id=APP&type=&uuid=&password=&checker=0&sig=<APP>";
constexpr char kFetch[] = "data/get?type=&uuid=&key=game_data&token=T&sig=<S>";
// The values are the fixture's own save and its counter of 5.
constexpr char kUpload[] = "data/sync?cas=5&key=game_data&val=LOCAL&token=T&sig=<S>";
// The counter equals the local one and there is no save, so nothing has to change.
constexpr char kAccepted[] = R"({"ret":"","cas":5})";
// A different counter together with a save makes a conflict.
constexpr char kConflict[] = R"({"cas":8,"val":"NEWER"})";

// A server copy carries 36 characters before its JSON.
std::string serverCopy(const std::string& json) { return std::string(36, 'x') + json; }

// Goes through the converter so that the quotes inside `val` are escaped.
std::string replyWith(const std::string& val) {
    auto reply = make<Dictionary>();
    reply->setString("val", val);
    return JsonConverter::strFrom(reply);
}

class SyncFlowTest : public CloudFixture {
protected:
    // Passes true as the fourth argument; a call with false is refused until one with true has
    // been accepted. The fifth is sent as `checker` with a login.
    int begin(bool askUser = true, const std::string& uuid = "", bool skipQuery = false) {
        return manager.beginSyncWithServer(noted(), uuid, askUser, true, false, -1, skipQuery);
    }

    // The stored identity makes the flow skip the login, so it ends with `uploadReply`. After a
    // conflict with `askUser` set, the flow is still waiting for the player when this returns.
    Lines syncEndingIn(const char* uploadReply, bool askUser = true) {
        configure(kOwnDocument);
        server.reply("data/get", kAccepted);
        server.reply("data/sync", uploadReply);
        begin(askUser);
        return server.takeRequests();
    }
};

TEST_F(SyncFlowTest, FirstLoginStoresTheIdentityAndUploads) {
    const LogCapture log;
    configure("");
    // A negative counter is sent as cas=1; the 5 in the reply to the fetch has no influence on it.
    java.saveCounter = -3;
    java.save = "100% a&b";
    // The numeric uid is stored as text, and the unknown "x" is dropped. The next requests already
    // use the new token and secret.
    server.reply("auth/login", R"({"ret":"","uid":9,"token":"tok9","secret":"sec9","passport":"pass9","x":1})");
    server.reply("data/get", kAccepted);
    server.reply("data/sync", R"({"cas":1})");
    manager.beginSyncWithServer(noted(), "", true, true, true, -1, false);

    EXPECT_THAT(server.takeRequests(),
                ElementsAre("auth/login?app_id=APP&type=&uuid=&password=&checker=1&sig=<APP>",
                            "data/get?type=&uuid=&key=game_data&token=tok9&sig=<sec9>",
                            "data/sync?cas=1&key=game_data&val=100%25%20a%26b&token=tok9&sig=<sec9>"));
    EXPECT_THAT(outcomes, ElementsAre("0 null"));
    EXPECT_EQ(storedDocument(), R"({"documentId":"9","token":"tok9","secret":"sec9","passport":"pass9"})");
    EXPECT_EQ(java.documentFile, storedDocument());
    EXPECT_EQ(java.extraInfo["document_version"], "1");
    EXPECT_EQ(manager.getDocumentId(), 9);
    EXPECT_EQ(manager.getSerialNumber(), "pass9");
    EXPECT_THAT(saveChanges(), IsEmpty());
    // The login's credentials must not reach the log.
    for (const char* secret : {"tok9", "sec9", "pass9"}) EXPECT_FALSE(log.contains(secret));
}

TEST_F(SyncFlowTest, RefusesUntilConfiguredAndAnnouncedAndWhileRunning) {
    EXPECT_EQ(begin(), -1);
    configure(kOwnDocument);
    // Differs from begin() in its fourth argument: refused before a begin() and while one is
    // running, accepted afterwards.
    const auto later = [&] { return manager.beginSyncWithServer(noted(), "", true, false, false, -1, false); };
    EXPECT_EQ(later(), -1);
    EXPECT_EQ(begin(), 0);
    EXPECT_EQ(later(), -1);
    EXPECT_THAT(server.takeRequests(), ElementsAre(kFetch));
    EXPECT_EQ(later(), 0);
    server.settle();
    // Without scripted replies both accepted runs fail, and each reports once. The refused calls
    // add no outcome.
    EXPECT_THAT(outcomes, ElementsAre("1 {}", "1 {}"));
}

TEST_F(SyncFlowTest, LogsInOnlyForAnotherAccount) {
    // This document is already bound to "abc", so no login is needed. As the query is skipped too,
    // nothing is sent and the callback isn't called.
    configure(kBoundDocument);
    begin(true, "abc", true);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_THAT(outcomes, IsEmpty());

    // With no binding, "abc" counts as another account. The login is still signed with the old
    // identity, and its reply is handed to the callback.
    configure(kOwnDocument);
    server.reply("auth/login", kOtherIdentity);
    begin(true, "abc", true);
    EXPECT_THAT(server.takeRequests(), ElementsAre(concat("auth/login?app_id=APP&type=weixin&uuid=abc&password=",
                                                          kPasswordOfAbc, "&checker=0&token=T&sig=<S>")));
    EXPECT_THAT(outcomes, ElementsAre(concat("0 ", kOtherIdentity)));
}

TEST_F(SyncFlowTest, NoFailureAtAnyStepChangesTheSaveOrHoldsTheFlow) {
    struct Failure {
        std::string body;
        int code = 200;
    };
    // The first failure has a usable body but status 500, so the status must be checked before the
    // body. The rest are empty, of the wrong shape, not JSON or cut off.
    std::vector<Failure> failures{{kConflict, 500}, {""}, {"{}"}, {"[1]"}, {"<html>"}, {R"({"cas":8,"val":"NE)"}};
    for (const char* error : {"INVALID_TOKEN", "INVALID_PASSWORD", "INVALID_PASSPORT", "AUTH_BINDED", "DATA_BINDED",
                              "DAILY_LIMIT", "INVALID_SIG", "DEVICE_LIMIT", "OTHER"}) {
        // Each refusal also carries a takeover's counter, a save and a token, which would do
        // damage if they were used before `ret` is checked.
        failures.push_back({concat(R"({"cas":-1,"val":"X","token":"X","ret":")", error, R"("})")});
    }
    for (const std::string path : {"auth/login", "data/get", "data/sync"}) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(path + " " + failure.body);
            // An empty document forces the login; with an identity the flow starts at the fetch.
            const std::string document = path == "auth/login" ? "" : kOwnDocument;
            configure(document);
            // The fetch has to succeed for the flow to reach the upload.
            if (path == "data/sync") server.reply("data/get", kAccepted);
            server.reply(path, failure.body, failure.code);
            std::vector<bool> successes;
            manager.beginSyncWithServer(
                [&](int status, Dictionary* reply) { successes.push_back(succeeded(status, reply)); }, "", false, true,
                false, -1, false);
            // The failing request is the last one, so the flow doesn't go on after it.
            EXPECT_THAT(server.takeRequests().back(), testing::StartsWith(path));
            EXPECT_THAT(successes, ElementsAre(false));
            // A flag left set would refuse every later sync.
            EXPECT_FALSE(manager.isSyncing());
            EXPECT_THAT(saveChanges(), IsEmpty());
            EXPECT_EQ(storedDocument(), document);
            EXPECT_EQ(java.count("showAlert"), 0);
            EXPECT_EQ(shownErrors(), "");
        }
    }
}

TEST_F(SyncFlowTest, ARequestWithoutATokenEndsTheFlowAsFailed) {
    // The fetch is refused before it is sent, and the flow has to report that as a failure instead
    // of waiting for a reply.
    configure(R"({"token":""})");
    begin();
    EXPECT_THAT(outcomes, ElementsAre("1 {}"));

    configure("");
    // A login reply without a token gives no usable identity, so no fetch follows.
    server.reply("auth/login", R"({"uid":9})");
    begin();
    EXPECT_THAT(server.takeRequests(), ElementsAre(kAnonymousLogin));
    EXPECT_THAT(outcomes, ElementsAre("1 {}"));
    EXPECT_FALSE(manager.isSyncing());
}

// The same refusal shows no box in the failure test above, where the player may not be asked.
TEST_F(SyncFlowTest, TheDailyLimitIsShownWhenThePlayerMayBeAsked) {
    configure("");
    server.reply("auth/login", refusal("DAILY_LIMIT"));
    begin();
    server.settle();
    EXPECT_EQ(shownErrors(), "Error|You have already logged in 3 times in one day, you can't login again.|OK|");
}

TEST_F(SyncFlowTest, ACopyOfANewerVersionIsNotOverwritten) {
    // Only a higher version given as text stops the upload. An equal one doesn't, the number 2
    // isn't taken for a version, and an own version of 0 turns the comparison off.
    const struct {
        int ownVersion;
        const char* serverVersion;
        bool uploads;
    } cases[] = {{1, R"("2")", false}, {2, R"("2")", true}, {1, "2", true}, {0, R"("2")", true}};
    for (const auto& row : cases) {
        configure(kOwnDocument, row.ownVersion);
        server.reply("data/get",
                     replyWith(serverCopy(concat(R"({"extInfo":{"document_version":)", row.serverVersion, "}}"))));
        begin();
        // Two requests are the fetch and the upload, one is the fetch alone.
        EXPECT_EQ(server.takeRequests().size(), row.uploads ? 2u : 1u) << row.ownVersion << row.serverVersion;
        EXPECT_EQ(outcomes.size(), 1u);
    }
    // Skipping the usual prefix here would leave nothing to parse, so a text of just that length
    // is read from its start.
    EXPECT_EQ(manager.getDocumentVersion(R"({"extInfo":{"document_version":"3"}})"), 3);  // 36 characters: no prefix
    EXPECT_EQ(manager.getDocumentVersion(nullptr), 0);
}

TEST_F(SyncFlowTest, RepliesThatAreNoConflictChangeNothing) {
    // In turn: the same counter, an empty save, a save that isn't text, a counter that isn't a
    // number, and no counter. The text "-1" must not be mistaken for a takeover.
    for (const char* reply : {R"({"cas":5,"val":"X"})", R"({"cas":8,"val":""})", R"({"cas":8,"val":7})",
                              R"({"cas":"-1","val":"X"})", R"({"val":"X"})"}) {
        EXPECT_THAT(syncEndingIn(reply), ElementsAre(kFetch, kUpload));
        EXPECT_THAT(outcomes, ElementsAre("0 null")) << reply;
        EXPECT_THAT(saveChanges(), IsEmpty()) << reply;
    }
}

TEST_F(SyncFlowTest, AConflictIsSettledSilentlyWhenThePlayerIsNotToBeAsked) {
    syncEndingIn(kConflict, false);
    // The server's save is written and loaded before its counter 8 is taken over, and the game
    // goes on.
    EXPECT_THAT(saveChanges(), ElementsAre(R"(saveGame("NEWER"))", "loadGameData()", "setCnt(8)"));
    EXPECT_THAT(outcomes, ElementsAre("0 null"));
}

TEST_F(SyncFlowTest, LoadTakesTheServersCopyOnceAndQuits) {
    syncEndingIn(kConflict);
    // The prompt keeps the flow open, and the save stays as it is until the player answers.
    EXPECT_TRUE(manager.isSyncing());
    EXPECT_THAT(saveChanges(), IsEmpty());
    java.answerAlert(kFirstButton);
    // Only the first answer counts; a second tap, or the other button, must not load or log in
    // again.
    java.answerAlert(kFirstButton);
    java.answerAlert(kSecondButton);
    // Here the counter becomes 8 + 1 and is set first. The game then ends, so the callback gets no
    // outcome.
    EXPECT_THAT(saveChanges(), ElementsAre("setCnt(9)", R"(saveGame("NEWER"))", "loadGameData()", "exitGame()"));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(storedDocument(), kOwnDocument);
}

TEST_F(SyncFlowTest, CancelMovesTheLocalSaveIntoANewDocument) {
    syncEndingIn(kConflict);
    // Scripted before the answer, because the answer starts the login.
    server.reply("auth/login", kOtherIdentity);
    server.reply("data/get", kAccepted);
    java.answerAlert(kSecondButton);
    // The login is anonymous despite the stored identity, and the upload goes out under the new
    // one, so the old document on the server isn't overwritten.
    EXPECT_THAT(server.takeRequests(), ElementsAre(kAnonymousLogin, HasSubstr("data/get"),
                                                   "data/sync?cas=5&key=game_data&val=LOCAL&token=T9&sig=<S9>"));
    EXPECT_THAT(outcomes, ElementsAre("0 null"));
    EXPECT_THAT(saveChanges(), IsEmpty());
    EXPECT_EQ(storedDocument(), kOtherDocument);
}

TEST_F(SyncFlowTest, ATakeoverForgetsTheDocumentAndQuits) {
    // The number -1 means a takeover, even without a save. The local save is replaced by three
    // spaces, and the flow ends without calling back.
    syncEndingIn(R"({"cas":-1})");
    EXPECT_THAT(saveChanges(), ElementsAre(R"(saveGame("   "))", "exitGame()"));
    EXPECT_EQ(java.preferences["kKickedPlayer"], "1");
    EXPECT_EQ(storedDocument(), "");
    EXPECT_EQ(manager.getDocumentId(), -1);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(SyncFlowTest, ThePromptNamesWhoseSaveItOffers) {
    // The level is read from `gameData` or `data`, here by the fixture's delegate. A user name is
    // preferred to the uid and comes in Base64, as "QW5h" for Ana; one that can't be decoded is
    // shown as it is, and its %s must not act as a format. Without either, or with damaged JSON, a
    // general text appears. Mode 2 names nobody and has a single button.
    const struct {
        const char* json;
        int mode;
        const char* start;
    } cases[] = {
        {R"({"extInfo":{"uid":"1001"},"gameData":"12"})", 1, "Do you want to load 1001's level 12 save file? Warn"},
        {R"({"extInfo":{"uid":"1","sns_user_name":"QW5h"},"data":"3"})", 1, "Do you want to load Ana's level 3 save"},
        {R"({"extInfo":{"sns_user_name":"%s!"}})", 1, "Do you want to load %s!'s save file?"},
        {R"({"extInfo":{},"gameData":"12"})", 1, "A save file for this account already exists"},
        {"damaged", 1, "A save file for this account already exists"},
        {R"({"extInfo":{"uid":"1"},"gameData":"12"})", 2, "More recent save data (level 12) has been recovered."},
        {"damaged", 2, "More recent save data has been recovered."},
    };
    for (const auto& row : cases) {
        configure(kOwnDocument);
        manager.showReplaceLocalDocumentMessageBox(serverCopy(row.json), row.mode, nullptr);
        EXPECT_THAT(java.firstArguments("showAlert"), ElementsAre(testing::StartsWith(row.start)));
        EXPECT_THAT(java.callsTo("showAlert"),
                    ElementsAre(testing::EndsWith(row.mode == 1 ? R"("Save Data Recovered", "Load", "Cancel", false))"
                                                                : R"("OK", null, false))")));
    }
}

TEST_F(SyncFlowTest, AgreeingToLogInAgainLogsInWithoutTheRejectedToken) {
    configure(kBoundDocument);
    server.reply("auth/login", refusal("INVALID_TOKEN"));
    // Another account than the bound "abc" is asked for, which forces a login for the server to
    // reject.
    begin(true, "another");
    // Takes the rejected login off the list, so that the next check sees only what the answer
    // sends.
    server.takeRequests();
    EXPECT_THAT(java.firstArguments("showAlert"), ElementsAre(testing::StartsWith("Invalid user token.")));

    java.answerAlert(kFirstButton);
    // Uses the account bound in the document, not "another", with neither the old token nor the
    // old secret.
    const std::string login =
        concat("auth/login?app_id=APP&type=weixin&uuid=abc&password=", kPasswordOfAbc, "&checker=0&sig=<APP>");
    EXPECT_THAT(server.takeRequests(), ElementsAre(login));
    EXPECT_EQ(manager.getDocumentId(), 7) << "a failed login must not lose the document";

    server.reply("auth/login", kOtherIdentity);
    // Opens the same prompt directly. This time the login succeeds, and a further request under
    // the new token follows.
    manager.showInvalidateTokenTip(nullptr);
    java.answerAlert(kFirstButton);
    EXPECT_THAT(server.takeRequests(), ElementsAre(login, HasSubstr("token=T9")));
}

}  // namespace
}  // namespace quorrix::test
