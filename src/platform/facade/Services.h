/*
 * Declares the game's entry points for achievements, scores, rating, mail, feedback and server
 * requests. Simple queries answer through their return value, while requests that need time take a
 * callback as their last parameter. Some names are overloaded, and there the argument types decide
 * which request is made, so changing a callback's type can change the route without a compile
 * error.
 */
#pragma once

#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// Achievements and leaderboard

void SNSFunction_openAchievement();
void SNSFunction_unlockAchievement(int achievement);
bool SNSFunction_isGooglePlayLogin();
void SNSFunction_googlePlayLogout();
void SNSFunction_commitScore(int score);
/// There is one leaderboard, so `board` plays no part.
void SNSFunction_reportScore(int score, const char* board);
void SNSFunction_showLeaderBoard();
// Answers false on each call, whatever the state of the device.
bool SNSFunction_isGameCenterAvailable();
void SNSFunction_showGameCenter();
// Can come back without a value, which callers must handle before using the id.
OptionalText SNSFunction_getGameCenterUserId();
std::string SNSFunction_getGameCenterUserNickName();
std::string SNSFunction_getGameCenterUserNikeName();

// Rating, mail and feedback

void SNSFunction_showRatingHint();
void SNSFunction_toRateIt();
void SNSFunction_goRateGame();
void SNSFunction_recommendApp();
void SNSFunction_writeEmailToSupport();
void SNSFunction_writeEmail(const std::string& text);
void SNSFunction_sendEmail(const char* to, const char* subject, const char* body);
// Works like SNSFunction_sendEmail with `file` added as the fourth argument.
void SNSFunction_sendEmailAttatched(const char* to, const char* subject, const char* body, const char* file);
void SNSFunction_sendErrorMessage();
void SNSFunction_sendFeedback(IntCallback done);
// Differs from the IntCallback form only in the type of `done`, yet uses a separate feedback
// route.
void SNSFunction_sendFeedback(StatusTextCallback done);
void SNSFunction_sendFeedback(const std::string& text, TwoIntsCallback done);
void SNSFunction_queryFeedback(const std::string& id, ResultCallback done);
void SNSFunction_queryFeedback(const std::string& id, StatusTextCallback done);

// Server features; a new request of one kind replaces the callback of the last

void SNSFunction_getActivityList(ResultCallback done);
// The numbers are passed on by position and are not checked here.
void SNSFunction_getSystemMessageData(int a, int b, int c, int d, int e, ResultCallback done);
void SNSFunction_querySmashRewards(ResultCallback done);
void SNSFunction_syncSmashReward(int a, int b, const char* text, int c, ResultCallback done);
void SNSFunction_requestHelpOrderCar(int a, int b, int c, int d, int e, ResultCallback done);
void SNSFunction_helpOrderCar(int a, int b, int c, int d, int e, const char* text, int f, ResultCallback done);
void SNSFunction_queryHelpsOrderCar(const char* text, int value, ListCallback done);
void SNSFunction_syncGGLReward(int a, int b, const char* text, int c, ResultCallback done);
void SNSFunction_queryGGLRewards(ResultCallback done);
/// Answered by request id, so several may be under way.
void SNSFunction_createHelperOpr(int first, int second, const std::string& text1, const std::string& text2, int third,
                                 TwoTextsCallback done);

}  // namespace quorrix
