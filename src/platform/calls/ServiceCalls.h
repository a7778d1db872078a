/*
 * Declares the calls by which the game reaches the Java helper for achievements, scores, mail,
 * feedback and server features. A function with a callback returns nothing itself, and a later
 * request of the same kind replaces a callback that is still waiting.
 */
#pragma once

#include "platform/Callbacks.h"

namespace quorrix {

// Achievements and leaderboard

void SNSGameHelper_openAchievement();
void SNSGameHelper_unlockAchievement(int achievement);
bool SNSGameHelper_isGooglePlayLogin();
void SNSGameHelper_googlePlayLogout();
void SNSGameHelper_commitScore(int score);
void SNSGameHelper_showLeaderBoard();

// Mail and feedback; each callback waits in its result slot

void SNSGameHelper_writeEmailToSupport();
void SNSGameHelper_writeEmail(const char* text);
void SNSGameHelper_sendEmail(const char* to, const char* subject, const char* body, const char* file);
void SNSGameHelper_sendErrorMessage();
void SNSGameHelper_sendFeedback(IntCallback done);
void SNSGameHelper_sendFeedbacktwo(const char* text, TwoIntsCallback done);
// The callback can be given a null dictionary when the answer does not parse, so it must check
// before reading.
void SNSGameHelper_queryFeedback(const char* id, ResultCallback done);
void SNSGameHelper_nimSendFeedback(StatusTextCallback done);
void SNSGameHelper_nimQueryFeedback(const char* id, StatusTextCallback done);

// Server features; each callback waits in its result slot

void SNSGameHelper_getActivityList(ResultCallback done);
void SNSGameHelper_getSystemMessageData(int a, int b, int c, int d, int e, ResultCallback done);
void SNSGameHelper_querySmashRewards(ResultCallback done);
// Callers pass the text third, although Java receives it last; swapping the order here would need
// the same change in the forwarding call.
void SNSGameHelper_syncSmashReward(int a, int b, const char* text, int c, ResultCallback done);
void SNSGameHelper_requestHelpOrderCar(int a, int b, int c, int d, int e, ResultCallback done);
void SNSGameHelper_helpOrderCar(int a, int b, int c, int d, int e, const char* text, int f, ResultCallback done);
void SNSGameHelper_queryHelpsOrderCar(const char* text, int value, ListCallback done);
void SNSGameHelper_syncGGLReward(int a, int b, const char* text, int c, ResultCallback done);
void SNSGameHelper_queryGGLRewards(ResultCallback done);

}  // namespace quorrix
