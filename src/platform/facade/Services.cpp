/*
 * Gives the game plain functions for achievements, scores, rating, mail, feedback and server
 * requests, and passes nearly all of them to the SNSGameHelper_ call that does the work. No state
 * is kept here: arguments go on in the order received, and results come straight back. Callbacks
 * are taken by value and moved onward, so from then on the receiving layer owns them. The few
 * functions without such a call give a fixed answer or return at once.
 */
#include "platform/facade/Services.h"

#include <utility>

#include "platform/calls/DeviceCalls.h"
#include "platform/calls/ServiceCalls.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {

// Achievements and leaderboard

void SNSFunction_openAchievement() { SNSGameHelper_openAchievement(); }
void SNSFunction_unlockAchievement(int achievement) { SNSGameHelper_unlockAchievement(achievement); }
bool SNSFunction_isGooglePlayLogin() { return SNSGameHelper_isGooglePlayLogin(); }
void SNSFunction_googlePlayLogout() { SNSGameHelper_googlePlayLogout(); }
void SNSFunction_commitScore(int score) { SNSGameHelper_commitScore(score); }
// Ends in the same call as SNSFunction_commitScore, so a score takes the same path through either
// entry.
void SNSFunction_reportScore(int score, const char* /*board*/) { SNSGameHelper_commitScore(score); }
void SNSFunction_showLeaderBoard() { SNSGameHelper_showLeaderBoard(); }
// The answer is fixed, so a caller that asks here first takes its branch without Game Center.
bool SNSFunction_isGameCenterAvailable() { return false; }
void SNSFunction_showGameCenter() {}
// The id may be absent, while the nickname below is a plain string, so test this result before
// reading it.
OptionalText SNSFunction_getGameCenterUserId() { return SNSGameHelper_getCurrentUserID(); }
std::string SNSFunction_getGameCenterUserNickName() { return SNSGameHelper_getGameCenterUserNickName(); }
std::string SNSFunction_getGameCenterUserNikeName() { return {}; }

// Rating, mail and feedback

void SNSFunction_showRatingHint() { SNSGameHelper_showRatingHint(); }
void SNSFunction_toRateIt() { SNSGameHelper_toRateIt(); }
void SNSFunction_goRateGame() {}
void SNSFunction_recommendApp() { SNSGameHelper_toRecommendApp(); }
void SNSFunction_writeEmailToSupport() { SNSGameHelper_writeEmailToSupport(); }
void SNSFunction_writeEmail(const std::string& text) { SNSGameHelper_writeEmail(text.c_str()); }

void SNSFunction_sendEmail(const char* to, const char* subject, const char* body) {
    // The null file is the one difference from SNSFunction_sendEmailAttatched; both share a single
    // call.
    SNSGameHelper_sendEmail(to, subject, body, nullptr);
}

void SNSFunction_sendEmailAttatched(const char* to, const char* subject, const char* body, const char* file) {
    SNSGameHelper_sendEmail(to, subject, body, file);
}

void SNSFunction_sendErrorMessage() { SNSGameHelper_sendErrorMessage(); }
void SNSFunction_sendFeedback(IntCallback done) { SNSGameHelper_sendFeedback(std::move(done)); }
// The callback type alone selects this overload, and it leads to another call than the IntCallback
// form does.
void SNSFunction_sendFeedback(StatusTextCallback done) { SNSGameHelper_nimSendFeedback(std::move(done)); }

void SNSFunction_sendFeedback(const std::string& text, TwoIntsCallback done) {
    // The pointer from c_str() belongs to the caller's string and carries no length, so text after
    // an embedded zero byte is not seen.
    SNSGameHelper_sendFeedbacktwo(text.c_str(), std::move(done));
}

void SNSFunction_queryFeedback(const std::string& id, ResultCallback done) {
    SNSGameHelper_queryFeedback(id.c_str(), std::move(done));
}

void SNSFunction_queryFeedback(const std::string& id, StatusTextCallback done) {
    SNSGameHelper_nimQueryFeedback(id.c_str(), std::move(done));
}

// Server features; a new request of one kind replaces the callback of the last

void SNSFunction_getActivityList(ResultCallback done) { SNSGameHelper_getActivityList(std::move(done)); }

void SNSFunction_getSystemMessageData(int a, int b, int c, int d, int e, ResultCallback done) {
    // All five numbers are ints, so the compiler cannot notice two of them swapped; keep the order
    // equal to the declaration's.
    SNSGameHelper_getSystemMessageData(a, b, c, d, e, std::move(done));
}

void SNSFunction_querySmashRewards(ResultCallback done) { SNSGameHelper_querySmashRewards(std::move(done)); }

void SNSFunction_syncSmashReward(int a, int b, const char* text, int c, ResultCallback done) {
    SNSGameHelper_syncSmashReward(a, b, text, c, std::move(done));
}

void SNSFunction_requestHelpOrderCar(int a, int b, int c, int d, int e, ResultCallback done) {
    SNSGameHelper_requestHelpOrderCar(a, b, c, d, e, std::move(done));
}

void SNSFunction_helpOrderCar(int a, int b, int c, int d, int e, const char* text, int f, ResultCallback done) {
    SNSGameHelper_helpOrderCar(a, b, c, d, e, text, f, std::move(done));
}

void SNSFunction_queryHelpsOrderCar(const char* text, int value, ListCallback done) {
    SNSGameHelper_queryHelpsOrderCar(text, value, std::move(done));
}

void SNSFunction_syncGGLReward(int a, int b, const char* text, int c, ResultCallback done) {
    SNSGameHelper_syncGGLReward(a, b, text, c, std::move(done));
}

void SNSFunction_queryGGLRewards(ResultCallback done) { SNSGameHelper_queryGGLRewards(std::move(done)); }

void SNSFunction_createHelperOpr(int first, int second, const std::string& text1, const std::string& text2, int third,
                                 TwoTextsCallback done) {
    // Both texts go on as strings here, without the c_str() step used for feedback.
    SNSGameHelper_createHelperOpr(first, second, text1, text2, third, std::move(done));
}

}  // namespace quorrix
