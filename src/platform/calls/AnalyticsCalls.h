/*
 * Declares the one-way reports from game code to the Java helper about events, level progress and
 * the economy. They return void, so a caller learns nothing of a report that could not be
 * delivered. The parameter types decide which Java method is looked up, so a change to one of them
 * has to match the Java side.
 */
#pragma once

namespace quorrix {

// Events

void SNSGameHelper_umEvent(const char* event);
// Reaches Java as umEvent with two texts; only the C++ side gives the overloads separate names.
void SNSGameHelper_umEventLabel(const char* event, const char* label);
void SNSGameHelper_umEventLabelAcc(const char* event, const char* label, int count);
void SNSGameHelper_umEventWithAttributes(const char* event, const char* attributes, int count);
void SNSGameHelper_umBeginEvent(const char* event);
void SNSGameHelper_umEndEvent(const char* event);
void SNSGameHelper_umBeginEventLabel(const char* event, const char* label);
// Goes to the Java method umEndEvent, as the form without a label does.
void SNSGameHelper_umEndEventLabel(const char* event, const char* label);
void SNSGameHelper_facebookLogEvent(const char* event);

// Progress

void SNSGameHelper_onGameLoadCompleted();
void SNSGameHelper_onEnterWorldMapNode();
void SNSGameHelper_setUserLevel(int level);
void SNSGameHelper_umStartLevel(const char* level);
void SNSGameHelper_umFinishLevel(const char* level);
void SNSGameHelper_umFailLevel(const char* level);
void SNSGameHelper_trackTutorial(int step);
void SNSGameHelper_trackLevelStart(const char* level);
void SNSGameHelper_trackLevelFinish(const char* level, bool won, int first, int second);
void SNSGameHelper_trackLoginFb(const char* uid, const char* name);
void SNSGameHelper_trackLoginSuccess();

// Economy

void SNSGameHelper_umBuy(const char* item, int amount, double price);
void SNSGameHelper_umUse(const char* item, int amount, double price);
void SNSGameHelper_umBonus(double amount, int source);
void SNSGameHelper_trackPurchase(const char* item, double price);
void SNSGameHelper_trackBuyBooster(const char* item, int amount, const char* text, int first, int second);
void SNSGameHelper_trackUseItem(const char* item);
void SNSGameHelper_trackSendItem(const char* item, const char* receiver);
void SNSGameHelper_trackReceiveItem(const char* item, const char* sender, int amount);
void SNSGameHelper_trackReceiveSystemItem(const char* item, const char* source, const char* text, int first,
                                          int second);

}  // namespace quorrix
