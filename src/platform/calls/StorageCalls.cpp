/*
 * Carries saves, configuration values, preferences and general commands between the game and the
 * Java helper. Getters return Java's value at once; createHelperOpr is the one call here that
 * takes a callback, registered under a request id until Java answers. It and doJavaFunction test
 * for the helper themselves before doing anything else, so they can log the failure and leave
 * early.
 */
#include "platform/calls/StorageCalls.h"

#include <utility>

#include "engine/nodes/Director.h"
#include "platform/XRequestCallbackManager.h"
#include "platform/calls/HelperCall.h"

namespace quorrix {
namespace {

// Logged for a null command as well as for a missing helper, so in doJavaFunction the line alone
// does not tell which of the two happened.
constexpr const char* kUnreachableCommandLine = "param is NULL";

}  // namespace

// The save, the cloud document and the extra values that travel with the save

void SNSGameHelper_saveGame() { callHelper("saveGame"); }
// Calls the same Java name as saveGame, but with a text, so Java needs an overload for each.
void SNSGameHelper_saveGameData(const char* text) { callHelper("saveGame", orEmpty(text)); }
void SNSGameHelper_loadGameData() { callHelper("loadGameData"); }
OptionalText SNSGameHelper_getGameDataString() { return callHelperForText("getGameDataString"); }

OptionalText SNSGameHelper_parseSaveStringFromData(const char* data) {
    return callHelper<OptionalText>("parseSaveStringFromData", data);
}

int SNSGameHelper_getUserDataCnt() { return callHelper<int>("getUserDataCnt"); }
void SNSGameHelper_setCnt(int count) { callHelper("setCnt", count); }
void SNSGameHelper_setSaveId(int saveId) { callHelper({"setSaveId", kUnlogged}, saveId); }
OptionalText SNSGameHelper_getExtraInfo(const char* key) { return callHelper<OptionalText>("getExtraInfoString", key); }
void SNSGameHelper_setExtraInfo(const char* key, const char* value) { callHelper("setExtraInfoString", key, value); }
int SNSGameHelper_getExtraInfoInt(const char* key) { return callHelper<int>("getExtraInfoInt", key); }
void SNSGameHelper_setExtraInfoInt(const char* key, int value) { callHelper("setExtraInfoInt", key, value); }
void SNSGameHelper_saveDocumentJson(const char* json) { callHelper("saveDocumentJson", orEmpty(json)); }
// Turns a missing result into an empty string, so a caller cannot tell an empty document from a
// call that brought no text.
std::string SNSGameHelper_readDocumentJson() { return callHelper<OptionalText>("readDocumentJson").value_or(""); }

OptionalText SNSGameHelper_httpParametersEncode(const char* key, const char* json) {
    return callHelper<OptionalText>("httpParametersEncode", key, json);
}

void SNSGameHelper_exitGame() {
    Director::getInstance().end();
    callHelper("exitGame");
}

// Remote configuration and preferences

int SNSGameHelper_getConfigInt(const char* key) { return callHelper<int>({"getConfigInt", kUnlogged}, key); }
void SNSGameHelper_setConfigInt(const char* key, int value) { callHelper("setConfigInt", key, value); }
OptionalText SNSGameHelper_getConfigString(const char* key) { return callHelper<OptionalText>("getConfigString", key); }

OptionalText SNSGameHelper_getLocalizedString(const char* key) {
    return callHelper<OptionalText>("getLocalizedString", key);
}

OptionalText SNSGameHelper_getNSDefaultString(const char* key) {
    // A std::string must not be built from a null pointer, so a null key is written as "null". The
    // key "volume" gives "SNSGameHelper_getNSDefaultString:volume".
    const std::string logLine = std::string("SNSGameHelper_getNSDefaultString:") + (key != nullptr ? key : "null");
    // The line is a named local because the call receives only a pointer into it, which has to
    // stay valid until the call ends.
    return callHelperForText({"getNSDefaultString", logLine.c_str()}, key);
}

void SNSGameHelper_setNSDefaultString(const char* key, const char* value) {
    callHelper("setNSDefaultString", key, value);
}

int SNSGameHelper_getNSDefaultInt(const char* key) { return callHelper<int>("getNSDefaultInt", key); }
void SNSGameHelper_setNSDefaultInt(const char* key, int value) { callHelper("setNSDefaultString", key, value); }
int SNSGameHelper_getLastExitTime() { return callHelper<int>("getLastExitTime"); }
int SNSGameHelper_getLastRateTime() { return callHelper<int>("getLastRateTime"); }
void SNSGameHelper_setlastRateTime() { callHelper("setlastRateTime"); }
int SNSGameHelper_getFeldrinCurAPIVersion() { return callHelper<int>("getFeldrinCurAPIVersion"); }

// General-purpose calls

bool SNSGameHelper_postRequest(int requestId, int kind, const char* text, int value) {
    return callHelper<bool>("postRequest", requestId, kind, text, value);
}

OptionalText SNSGameHelper_doJavaFunction(const char* json) {
    gamehelper_log(__func__);
    // The caller gets no text in either case, and the Java call is not tried.
    if (json == nullptr || !helperExists()) {
        gamehelper_log(kUnreachableCommandLine);
        return std::nullopt;
    }
    // Unlogged, since the function has already written its own name above.
    return callHelper<OptionalText>({"doJavaFunction", kUnlogged}, json);
}

void SNSGameHelper_createHelperOpr(int first, int second, const std::string& text1, const std::string& text2, int third,
                                   TwoTextsCallback done) {
    gamehelper_log(__func__);
    // Leaves before anything is registered, so the callback is released without being called.
    if (!helperExists()) {
        gamehelper_log(kUnreachableCommandLine);
        return;
    }
    // The signature must match the call below in number, order and type. If Java lacks the method,
    // no request is registered and no answer follows.
    if (helperOffers<void(int, int, int, const char*, const char*, int)>("createHelperOpr")) {
        // Setting onTwoTexts means that the answer is expected through processFuncCallbackISS.
        const int id = XRequestCallbackManager::manager().addReqInfo({.onTwoTexts = std::move(done)});
        // Here the id goes first. With id 9, the arguments 4, 5, "a", "b", 6 reach Java as 9, 4,
        // 5, "a", "b", 6.
        callHelper({"createHelperOpr", kUnlogged}, id, first, second, text1.c_str(), text2.c_str(), third);
    }
}

}  // namespace quorrix
