#pragma once

#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// The save, the cloud document and the extra values that travel with the save

/// Asks for the save to be stored; the Java side pulls the text itself.
void SNSGameHelper_saveGame();
/// Replaces the stored save by a server copy.
void SNSGameHelper_saveGameData(const char* text);
/// Asks the Java side to push its stored save into the game.
void SNSGameHelper_loadGameData();
OptionalText SNSGameHelper_getGameDataString();
OptionalText SNSGameHelper_parseSaveStringFromData(const char* data);
int SNSGameHelper_getUserDataCnt();
void SNSGameHelper_setCnt(int count);
void SNSGameHelper_setSaveId(int saveId);
OptionalText SNSGameHelper_getExtraInfo(const char* key);
void SNSGameHelper_setExtraInfo(const char* key, const char* value);
int SNSGameHelper_getExtraInfoInt(const char* key);
void SNSGameHelper_setExtraInfoInt(const char* key, int value);
void SNSGameHelper_saveDocumentJson(const char* json);
std::string SNSGameHelper_readDocumentJson();
/// The signature of a cloud request.
OptionalText SNSGameHelper_httpParametersEncode(const char* key, const char* json);
/// Ends the engine's main loop, then tells the Java side to quit.
void SNSGameHelper_exitGame();

// Remote configuration and preferences

int SNSGameHelper_getConfigInt(const char* key);
void SNSGameHelper_setConfigInt(const char* key, int value);
OptionalText SNSGameHelper_getConfigString(const char* key);
OptionalText SNSGameHelper_getLocalizedString(const char* key);
/// A preference that was never set is the empty text; no text means that the Java side cannot be reached.
OptionalText SNSGameHelper_getNSDefaultString(const char* key);
void SNSGameHelper_setNSDefaultString(const char* key, const char* value);
int SNSGameHelper_getNSDefaultInt(const char* key);
void SNSGameHelper_setNSDefaultInt(const char* key, int value);
int SNSGameHelper_getLastExitTime();
int SNSGameHelper_getLastRateTime();
void SNSGameHelper_setlastRateTime();
int SNSGameHelper_getFeldrinCurAPIVersion();

// General-purpose calls

bool SNSGameHelper_postRequest(int requestId, int kind, const char* text, int value);
/// Hands one JSON command to the Java side and answers its reply.
OptionalText SNSGameHelper_doJavaFunction(const char* json);
/// Registers `done` as a pending request once the Java method is known to exist.
void SNSGameHelper_createHelperOpr(int first, int second, const std::string& text1, const std::string& text2, int third,
                                   TwoTextsCallback done);

}  // namespace quorrix
