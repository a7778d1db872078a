/*
 * Forwards usage events, level progress and movements of items or money to the Java helper. A
 * wrapper hands its parameters to callHelper in their own order, and callHelper derives the JNI
 * signature from their C++ types, so a changed parameter type looks up a different Java method.
 * Nothing comes back: a missing helper, a missing method and a Java exception all look like
 * success to game code. The debug line is the wrapper's own name unless a second name is given.
 */
#include "platform/calls/AnalyticsCalls.h"

#include "platform/calls/HelperCall.h"

namespace quorrix {

// Events

void SNSGameHelper_umEvent(const char* event) { callHelper("umEvent", event); }

// Shares the Java name umEvent with the form above; the two texts in the signature select the
// overload. The second name keeps the debug line at SNSGameHelper_umEvent.
void SNSGameHelper_umEventLabel(const char* event, const char* label) {
    callHelper({"umEvent", "SNSGameHelper_umEvent"}, event, label);
}

// The trailing int makes a third signature of umEvent: text, text, int.
void SNSGameHelper_umEventLabelAcc(const char* event, const char* label, int count) {
    callHelper({"umEvent", "SNSGameHelper_umEvent"}, event, label, count);
}

void SNSGameHelper_umEventWithAttributes(const char* event, const char* attributes, int count) {
    callHelper("umEventWithAttributes", event, attributes, count);
}

void SNSGameHelper_umBeginEvent(const char* event) { callHelper("umBeginEvent", event); }
void SNSGameHelper_umEndEvent(const char* event) { callHelper("umEndEvent", event); }

// Logs the same line as the form without a label, so the debug log alone does not tell the two
// apart.
void SNSGameHelper_umBeginEventLabel(const char* event, const char* label) {
    callHelper({"umBeginEvent", "SNSGameHelper_umBeginEvent"}, event, label);
}

void SNSGameHelper_umEndEventLabel(const char* event, const char* label) {
    callHelper({"umEndEvent", "SNSGameHelper_umEndEvent"}, event, label);
}

void SNSGameHelper_facebookLogEvent(const char* event) { callHelper("facebookLogEvent", event); }

// Progress

void SNSGameHelper_onGameLoadCompleted() { callHelper("onGameLoadCompleted"); }
void SNSGameHelper_onEnterWorldMapNode() { callHelper("onEnterWorldMapNode"); }
void SNSGameHelper_setUserLevel(int level) { callHelper("setUserLevel", level); }
void SNSGameHelper_umStartLevel(const char* level) { callHelper("umStartLevel", level); }
void SNSGameHelper_umFinishLevel(const char* level) { callHelper("umFinishLevel", level); }
void SNSGameHelper_umFailLevel(const char* level) { callHelper("umFailLevel", level); }
void SNSGameHelper_trackTutorial(int step) { callHelper("trackTutorial", step); }
void SNSGameHelper_trackLevelStart(const char* level) { callHelper("trackLevelStart", level); }

void SNSGameHelper_trackLevelFinish(const char* level, bool won, int first, int second) {
    callHelper("trackLevelFinish", level, won, first, second);
}

void SNSGameHelper_trackLoginFb(const char* uid, const char* name) { callHelper("trackLoginFb", uid, name); }
void SNSGameHelper_trackLoginSuccess() { callHelper("trackLoginSuccess"); }

// Economy

void SNSGameHelper_umBuy(const char* item, int amount, double price) { callHelper("umBuy", item, amount, price); }
// An int price from a caller becomes a double before callHelper sees it, so the signature stays
// text, int, double.
void SNSGameHelper_umUse(const char* item, int amount, double price) { callHelper("umUse", item, amount, price); }
// The double comes first here, unlike in the two calls above; swapping the two would ask Java for
// another signature.
void SNSGameHelper_umBonus(double amount, int source) { callHelper("umBonus", amount, source); }
void SNSGameHelper_trackPurchase(const char* item, double price) { callHelper("trackPurchase", item, price); }

void SNSGameHelper_trackBuyBooster(const char* item, int amount, const char* text, int first, int second) {
    callHelper("trackBuyBooster", item, amount, text, first, second);
}

void SNSGameHelper_trackUseItem(const char* item) { callHelper("trackUseItem", item); }

void SNSGameHelper_trackSendItem(const char* item, const char* receiver) {
    callHelper("trackSendItem", item, receiver);
}

void SNSGameHelper_trackReceiveItem(const char* item, const char* sender, int amount) {
    callHelper("trackReceiveItem", item, sender, amount);
}

void SNSGameHelper_trackReceiveSystemItem(const char* item, const char* source, const char* text, int first,
                                          int second) {
    callHelper("trackReceiveSystemItem", item, source, text, first, second);
}

}  // namespace quorrix
