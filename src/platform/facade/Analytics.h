/*
 * Offers the game's analytics functions, some forwarded to Java and some accepted without effect.
 * The overloads of `umEvent` fall into both groups, so the argument types decide whether an event
 * is sent.
 */
#pragma once

#include <string>

namespace quorrix {

// Reported to the Java side

void SNSFunction_onGameLoadCompleted();
void SNSFunction_onEnterWorldMapNode();
void SNSFunction_umEvent(const std::string& id);
void SNSFunction_umEvent(const std::string& id, const std::string& label);
// Reported only when the count is a `long`. An int variable or a plain literal picks the silent
// overload below, so cast it or write `5L`.
void SNSFunction_umEvent(const std::string& id, const std::string& label, long count);
void SNSFunction_umEventWithAttributes(const std::string& id, const std::string& attributesJson, int count);
void SNSFunction_umBeginEvent(const std::string& id);
void SNSFunction_umEndEvent(const std::string& id);
void SNSFunction_umBeginEvent(const std::string& id, const std::string& label);
void SNSFunction_umEndEvent(const std::string& id, const std::string& label);
void SNSFunction_umStartLevel(const std::string& level);
void SNSFunction_umFinishLevel(const std::string& level);
void SNSFunction_umFailLevel(const std::string& level);
void SNSFunction_umSetUserLevel(int level);
void SNSFunction_umBuy(const std::string& item, int amount, double price);
void SNSFunction_umBuyItem(const std::string& item, int amount, double price);
void SNSFunction_umUse(const std::string& item, int amount, double price);

// Not reported on this platform

void SNSFunction_umEvent(const std::string& id, int count);
// Removing this overload would let int counts convert to `long`, and events that are silent now
// would be sent.
void SNSFunction_umEvent(const std::string& id, const std::string& label, int count);
void SNSFunction_logResource(int type, int change, int total);
void SNSFunction_logAchievement(const char* achievement);
void SNSFunction_logBuyItem(const char* item, int a, int b, int c, int d, const char* text);
void SNSFunction_logAction(const char* action);

}  // namespace quorrix
