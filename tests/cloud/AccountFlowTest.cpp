/*
 * Drives the account manager through binding, restoring and resetting, with a scripted server and
 * scripted alerts in place of the real ones. A test sets the stored document, queues the server's
 * replies, starts a flow and answers its alerts; then it compares the requests, the outcomes, the
 * stored document and the calls that touch the save. Replies have to be queued before the step
 * that triggers their request. The rule behind most checks is that the own document stays in place
 * until a flow has fully succeeded.
 */
#include "CloudFixture.h"
#include "platform/entries/SocialEntries.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Token and signature are those of the other identity, not the T and S of the own document. A
// match shows that the save is looked up under the new identity before that identity is adopted.
constexpr char kProbe[] = "data/sync?cas=1&key=game_data&val=&token=T9&sig=<S9>";
constexpr char kOtherSave[] = R"({"cas":3,"val":"OTHER"})";
const std::string kAccount = concat("type=weixin&uuid=abc&password=", kPasswordOfAbc);

class BindFlowTest : public CloudFixture {
protected:
    int bind() { return manager.bindSNSId("abc", "Ana", noted(), ""); }

    // Leads the flow past a refused bind into the login, and on to the look at the other save if
    // `probeReply` is given. The requests are taken out on return, so a later takeRequests() lists
    // only what came afterwards.
    Lines bindTakenAccount(const std::string& loginReply, const char* probeReply = nullptr) {
        configure(kOwnDocument);
        server.reply("auth/bind", refusal("AUTH_BINDED"));
        server.reply("auth/login", loginReply);
        if (probeReply) server.reply("data/sync", probeReply);
        bind();
        return server.takeRequests();
    }
};

// Several calls are made, but only one request may go out. The ones before the configuration and
// without a name must neither send anything nor leave the manager binding, and the repeated one
// gets -1.
TEST_F(BindFlowTest, BindsAFreeAccountOnce) {
    enter(Java_com_zarvell_apphelper_SNSGameHelper_bindSNSIdNative, "abc", "Ana");
    configure(kOwnDocument);
    // The list holds a bare number and another account besides the one that was bound, so the
    // reader has to pass over entries that do not fit.
    server.reply("auth/bind", R"({"auths":[7,{"type":"qq","uuid":"q"},{"type":"weixin","uuid":"abc"}]})");
    enter(Java_com_zarvell_apphelper_SNSGameHelper_bindSNSIdNative, "abc", nullptr);
    EXPECT_FALSE(manager.isBinding());
    enter(Java_com_zarvell_apphelper_SNSGameHelper_bindSNSIdNative, "abc", "Ana");
    EXPECT_EQ(bind(), -1);
    EXPECT_THAT(server.takeRequests(), ElementsAre("auth/bind?" + kAccount + "&unique=1&token=T&sig=<S>"));
    EXPECT_EQ(java.extraInfo["sns_user_name"], "QW5h");
    EXPECT_THAT(storedDocument(), StartsWith(R"({"documentId":"7","token":"T","secret":"S","passport":"P","auths")"));

    // The account is already bound, so this returns -1, yet the stored user name still follows the
    // latest call. A call that returns -1 does not report through its callback either, which is
    // why the outcomes stay empty.
    EXPECT_EQ(manager.bindSNSId("abc", "Bo", noted(), ""), -1);
    EXPECT_EQ(java.extraInfo["sns_user_name"], "Qm8=");
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(BindFlowTest, WithoutATokenItFailsAndCanBeTriedAgain) {
    configure("");
    bind();
    // The second outcome proves that the first failure ended the flow: a manager that was still
    // binding would return -1 and report nothing.
    bind();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_THAT(outcomes, ElementsAre("1 {}", "1 {}"));
}

// Runs five errors at two stages, ten cases in all. With `atLogin` the bind is answered by
// AUTH_BINDED and the error comes from the login; otherwise the bind itself is refused.
TEST_F(BindFlowTest, EveryRefusalEndsTheFlow) {
    for (const std::string error : {"INVALID_TOKEN", "INVALID_PASSWORD", "DATA_BINDED", "DAILY_LIMIT", "OTHER"}) {
        for (const bool atLogin : {false, true}) {
            SCOPED_TRACE(concat(error, atLogin));
            if (atLogin) {
                bindTakenAccount(refusal(error));
            } else {
                configure(kOwnDocument);
                server.reply("auth/bind", refusal(error));
                bind();
                // Needed in this branch only, as the helper in the other one already ends by
                // taking the requests.
                server.settle();
            }
            EXPECT_THAT(outcomes, ElementsAre("0 " + refusal(error)));
            EXPECT_FALSE(manager.isBinding());
            EXPECT_EQ(storedDocument(), kOwnDocument);
            // The comparison yields 1 or 0, so exactly one alert is expected for INVALID_TOKEN and
            // none for the others, at either stage.
            EXPECT_EQ(java.count("showAlert"), error == "INVALID_TOKEN");
            // An error text is expected in a single case out of the ten: DAILY_LIMIT at the login.
            EXPECT_EQ(shownErrors().empty(), !(atLogin && error == "DAILY_LIMIT"));
        }
    }
}

TEST_F(BindFlowTest, NothingIsOfferedUnlessAnotherDocumentHoldsASave) {
    const struct {
        const char* login;
        const char* probe;
        // Two requests mean that the flow stopped after the login: uid 7 is the own document, and
        // uid 9 comes without a token. Three mean that the other save was asked for but its reply
        // was damaged, empty, without a `cas` or a refusal.
        size_t requests;
    } cases[] = {
        {R"({"uid":7,"token":"T"})", nullptr, 2}, {R"({"uid":9})", nullptr, 2},
        {kOtherIdentity, "damaged", 3},           {kOtherIdentity, R"({"cas":3,"val":""})", 3},
        {kOtherIdentity, R"({"val":"X"})", 3},    {kOtherIdentity, R"({"ret":"INVALID_SIG","cas":3,"val":"X"})", 3},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(concat(row.login, row.probe));
        EXPECT_EQ(bindTakenAccount(row.login, row.probe).size(), row.requests);
        EXPECT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(manager.isBinding());
        EXPECT_EQ(java.count("showAlert"), 0);
        EXPECT_EQ(storedDocument(), kOwnDocument);
    }
}

TEST_F(BindFlowTest, LoadSwitchesToTheAccountsDocument) {
    EXPECT_THAT(bindTakenAccount(kOtherIdentity, kOtherSave),
                ElementsAre(StartsWith("auth/bind"), "auth/login?app_id=APP&" + kAccount + "&checker=0&token=T&sig=<S>",
                            kProbe));
    // While the question is open the flow counts as running, and nothing has been adopted yet.
    EXPECT_TRUE(manager.isBinding());
    EXPECT_EQ(storedDocument(), kOwnDocument);
    Director::getInstance().step(0);
    java.answerAlert(kFirstButton);
    java.answerAlert(kFirstButton);
    EXPECT_THAT(outcomes, ElementsAre(concat("1 ", kOtherSave)));
    EXPECT_EQ(storedDocument(), kOtherDocument);
    // The order matters: the other save is written first, then loaded, and the game exits last.
    EXPECT_THAT(saveChanges(), ElementsAre(R"(saveGame("OTHER"))", "loadGameData()", "exitGame()"));
}

TEST_F(BindFlowTest, CancelRelatesTheAccountToTheOwnDocument) {
    bindTakenAccount(kOtherIdentity, kOtherSave);
    // Queued here because the answer to the alert sends the request.
    server.reply("auth/relate", R"({"auths":[{"type":"weixin","uuid":"abc"}]})");
    java.answerAlert(kSecondButton);
    EXPECT_THAT(server.takeRequests(), ElementsAre("auth/relate?" + kAccount + "&token=T&sig=<S>"));
    // The own token stays and the account is added to it, so cancelling changes neither the
    // identity nor the save.
    EXPECT_THAT(storedDocument(), testing::AllOf(HasSubstr(R"("token":"T")"), HasSubstr("abc")));
    EXPECT_EQ(java.extraInfo["sns_user_name"], "QW5h");
    EXPECT_THAT(saveChanges(), IsEmpty());
}

using RestoreFlowTest = CloudFixture;

TEST_F(RestoreFlowTest, ATypedSerialNumberTakesOverItsDocument) {
    // Nothing is configured yet, so the flow does not start.
    EXPECT_EQ(manager.restoreDocument(noted()), -1);
    configure(kOwnDocument);
    manager.restoreDocument(noted());
    java.answerAlert(kFirstButton, "");
    EXPECT_THAT(outcomes, ElementsAre("-1 null"));

    configure(kOwnDocument);
    server.reply("auth/restore", kOtherIdentity);
    server.reply("data/sync", kOtherSave);
    // Reaches the same form by another way: the first answer accepts the tip, the second fills in
    // the number. The space in it shows that the value is escaped in the request, as P%209.
    manager.showInvalidateTokenTip(noted());
    java.answerAlert(kFirstButton);
    java.answerAlert(kFirstButton, "P 9");
    EXPECT_THAT(server.takeRequests(), ElementsAre("auth/restore?app_id=APP&passport=P%209&token=T&sig=<S>", kProbe));
    EXPECT_THAT(java.callsTo("showAlert"),
                ElementsAre(HasSubstr("Invalid user token"),
                            R"(showAlert(null, "Please enter your Serial Number:", "Get", "Cancel", true))",
                            HasSubstr("You need to restart the game.")));
    // Even with the other save at hand, the own document stays until the restart alert has been
    // answered. The next check follows both answers, so it does not tell which of them brings the
    // switch about.
    EXPECT_EQ(storedDocument(), kOwnDocument);

    java.answerAlert(kSecondButton);
    java.answerAlert(kFirstButton);
    EXPECT_EQ(storedDocument(), kOtherDocument);
    EXPECT_THAT(saveChanges(), ElementsAre(R"(saveGame("OTHER"))", "loadGameData()", "exitGame()"));
}

TEST_F(RestoreFlowTest, EachFailureIsExplainedInTheWordingOfItsForm) {
    // Returns the key itself as the translation, so the shown text reveals whether a message was
    // looked up or is fixed English.
    java.script("getLocalizedString", [](const auto& call) { return OptionalText(call.text(0)); });
    // The first six rows fail at the restore and leave `probe` empty, so no save reply is queued
    // for them. The last three obtain an identity and fail on its save.
    const struct {
        std::string restore;
        std::string probe;
        const char* key;
        const char* english;
    } cases[] = {
        {refusal("INVALID_PASSPORT"), "", "str_invalid_serial_num", "Invalid Serial-Number."},
        {refusal("DAILY_LIMIT"), "", "str_have_already_login_three", "You have already logged in 3 times"},
        {refusal("DEVICE_LIMIT"), "", "str_you_have_logined_2_device", "You have logined 2 devices"},
        {refusal("INVALID_SIG"), "", "str_failed_to_retrieve_data", "Failed to retrieve data"},
        {"damaged", "", "str_failed_to_connect_server", "Failed to connect to server"},
        {R"({"uid":9})", "", "str_failed_to_connect_server", "Failed to connect to server"},
        {kOtherIdentity, "damaged", "str_failed_to_connect_server", "Failed to connect to server"},
        {kOtherIdentity, refusal("INVALID_SIG"), "str_failed_to_retrieve_data", "Failed to retrieve data"},
        {kOtherIdentity, R"({"cas":1})", "str_game_data_empty", "Game data is empty."},
    };
    for (const auto& row : cases) {
        for (const bool typed : {true, false}) {
            configure(kOwnDocument);
            server.reply("auth/restore", row.restore);
            if (!row.probe.empty()) server.reply("data/sync", row.probe);
            // One overload asks for the number in a form, the other is given it. Each of the nine
            // rows runs through both, and the answer below supplies the number to the form.
            typed ? manager.restoreDocument(noted()) : manager.restoreDocument("P9", noted());
            java.answerAlert(kFirstButton, "P9");
            server.settle();
            // For DAILY_LIMIT the typed run must begin with
            // str_error|str_have_already_login_three, the other with Error|You have already logged
            // in 3 times.
            EXPECT_THAT(shownErrors(),
                        StartsWith(typed ? concat("str_error|", row.key) : concat("Error|", row.english)));
            EXPECT_EQ(outcomes.size(), 1u);
            EXPECT_EQ(storedDocument(), kOwnDocument);
            EXPECT_THAT(saveChanges(), IsEmpty());
        }
    }
}

TEST_F(RestoreFlowTest, WithoutATokenItFailsAtOnce) {
    configure("");
    manager.restoreDocument("P9", noted());
    // Checked without settling the server, so the failure has to be reported within the call.
    EXPECT_THAT(outcomes, ElementsAre("1 {}"));
    EXPECT_THAT(shownErrors(), HasSubstr("Failed to connect"));
    EXPECT_EQ(manager.resetDocument(noted()), -1);
}

TEST_F(RestoreFlowTest, ResetAdoptsTheNewIdentityOnlyOnSuccess) {
    configure(kOwnDocument);
    // Both replies belong to the same path and are used in turn. The refusal carries a token as
    // well, which must not be taken over: the second request still has to be sent with T.
    server.reply("auth/reset", R"({"ret":"INVALID_SIG","token":"X"})");
    server.reply("auth/reset", kOtherIdentity);
    for (const char* document : {kOwnDocument, kOtherDocument}) {
        manager.resetDocument(noted());
        EXPECT_THAT(server.takeRequests(), ElementsAre("auth/reset?token=T&sig=<S>"));
        EXPECT_EQ(storedDocument(), document);
    }
}

// The number itself looks like a format directive. Filling "%s %s" must replace just the first
// placeholder and copy the number literally, which gives "%n %s"; using the result as a format
// again would break it.
TEST_F(RestoreFlowTest, TheSerialNumberIsFilledIntoAnyTextSafely) {
    configure(R"({"token":"T","passport":"%n"})");
    java.script("getLocalizedString", [](const auto&) { return OptionalText("%s %s"); });
    manager.showPassportMessageBox();
    java.answerAlert(kFirstButton);
    EXPECT_THAT(java.firstArguments("showAlert"), ElementsAre("%n %s"));
    EXPECT_THAT(java.callsTo("sendEmail"), ElementsAre(R"(sendEmail("", "%s %s", "%n %s", null))"));
}

}  // namespace
}  // namespace quorrix::test
