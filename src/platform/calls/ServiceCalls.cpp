/*
 * Forwards the game's requests for achievements, scores, mail, feedback and server features to the
 * Java helper through callHelper. A request with a callback first moves it into a fixed field of
 * resultSlots() and only then calls Java; the answer comes back later through a JNI entry that
 * reads the same field. A field holds a single callback, so a second request of one kind replaces
 * the callback of the first.
 */
#include "platform/calls/ServiceCalls.h"

#include <utility>

#include "platform/ResultSlots.h"
#include "platform/calls/HelperCall.h"

namespace quorrix {

// Achievements and leaderboard

void SNSGameHelper_openAchievement() { callHelper("openAchievement"); }
void SNSGameHelper_unlockAchievement(int achievement) { callHelper("unlockAchievement", achievement); }
bool SNSGameHelper_isGooglePlayLogin() { return callHelper<bool>("isGooglePlayLogin"); }
void SNSGameHelper_googlePlayLogout() { callHelper("googlePlayLogout"); }
void SNSGameHelper_commitScore(int score) { callHelper("commitScore", score); }
void SNSGameHelper_showLeaderBoard() { callHelper("showLeaderBoard"); }

// Mail and feedback; each callback waits in its result slot

void SNSGameHelper_writeEmailToSupport() { callHelper("writeEmailToSupport"); }
// The text goes through orEmpty here, whereas sendEmail below hands over its four pointers as they
// come.
void SNSGameHelper_writeEmail(const char* text) { callHelper("writeEmail", orEmpty(text)); }

void SNSGameHelper_sendEmail(const char* to, const char* subject, const char* body, const char* file) {
    callHelper("sendEmail", to, subject, body, file);
}

void SNSGameHelper_sendErrorMessage() { callHelper("sendErrorMessage"); }

void SNSGameHelper_sendFeedback(IntCallback done) {
    // Filled before the call, so that an answer which arrives while the call is still running
    // finds this callback and not the one from an earlier request.
    resultSlots().feedCallback = std::move(done);
    callHelper("sendFeedback");
}

void SNSGameHelper_sendFeedbacktwo(const char* text, TwoIntsCallback done) {
    // The entry that reads this slot is sendEmailReslut, which passes on two ints.
    resultSlots().feedCallback2 = std::move(done);
    // Java's sendFeedback is called with a text here and without arguments above, so the Java side
    // needs both overloads.
    callHelper({"sendFeedback", "SNSGameHelper_sendFeedback"}, text);
}

void SNSGameHelper_queryFeedback(const char* id, ResultCallback done) {
    resultSlots().feedCallback3 = std::move(done);
    callHelper("queryFeedback", id);
}

void SNSGameHelper_nimSendFeedback(StatusTextCallback done) {
    resultSlots().nimFeedCallback = std::move(done);
    callHelper("nimSendFeedback");
}

void SNSGameHelper_nimQueryFeedback(const char* id, StatusTextCallback done) {
    // A slot of its own, apart from nimFeedCallback, lets a query and a send wait at the same
    // time.
    resultSlots().feedCallback17 = std::move(done);
    callHelper("nimQueryFeedback", id);
}

// Server features; each callback waits in its result slot

void SNSGameHelper_getActivityList(ResultCallback done) {
    resultSlots().feedCallback4 = std::move(done);
    callHelper("getActivityList");
}

void SNSGameHelper_getSystemMessageData(int a, int b, int c, int d, int e, ResultCallback done) {
    resultSlots().feedCallback5 = std::move(done);
    callHelper("getSystemMessageData", a, b, c, d, e);
}

void SNSGameHelper_querySmashRewards(ResultCallback done) {
    resultSlots().feedCallback6 = std::move(done);
    callHelper("querySmashRewards");
}

void SNSGameHelper_syncSmashReward(int a, int b, const char* text, int c, ResultCallback done) {
    resultSlots().feedCallback7 = std::move(done);
    // For example, the arguments 1, 2, "x", 3 reach Java as 1, 2, 3, "x".
    callHelper("syncSmashRewards", a, b, c, text);  // Java takes the text last.
}

void SNSGameHelper_requestHelpOrderCar(int a, int b, int c, int d, int e, ResultCallback done) {
    // Here the slot changes through fillSlotIfHelperExists instead of a plain assignment, which
    // ties the change to the presence of the helper.
    fillSlotIfHelperExists(resultSlots().feedCallback10, std::move(done));
    callHelper("requestHelpOrderCar", a, b, c, d, e);
}

void SNSGameHelper_helpOrderCar(int a, int b, int c, int d, int e, const char* text, int f, ResultCallback done) {
    fillSlotIfHelperExists(resultSlots().feedCallback11, std::move(done));
    callHelper("helpOrderCar", a, b, c, d, e, f, orEmpty(text));  // Java takes the text last.
}

void SNSGameHelper_queryHelpsOrderCar(const char* text, int value, ListCallback done) {
    fillSlotIfHelperExists(resultSlots().feedCallback12, std::move(done));
    callHelper("queryHelpsOrderCar", orEmpty(text), value);
}

void SNSGameHelper_syncGGLReward(int a, int b, const char* text, int c, ResultCallback done) {
    fillSlotIfHelperExists(resultSlots().feedCallback13, std::move(done));
    // Unlike in syncSmashReward, the text keeps its third place on the way to Java.
    callHelper("syncGGLReward", a, b, orEmpty(text), c);
}

void SNSGameHelper_queryGGLRewards(ResultCallback done) {
    fillSlotIfHelperExists(resultSlots().feedCallback14, std::move(done));
    callHelper("queryGGLList");
}

}  // namespace quorrix
