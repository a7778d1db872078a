#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Callbacks.h"

namespace quorrix {

// The save and the cloud document

/// Asks the Java side to store the save; it pulls the text itself.
void SNSFunction_saveGameData();
/// Replaces the stored save by a server copy.
void SNSFunction_saveGameData(const char* text);
/// Asks the Java side to push its stored save into the game.
void SNSFunction_loadGameData();
/// The stored save, wrapped as a server copy.
OptionalText SNSFunction_getGameDataString();
OptionalText SNSFunction_parseSaveStringFromData(const char* data);
int SNSFunction_getCnt();
void SNSFunction_setCnt(int count);
void SNSFunction_setSaveId(int saveId);
void SNSFunction_setSystemUtilsSaveId(int saveId);
void SNSFunction_saveDocumentJson(const char* json);
std::string SNSFunction_readDocumentJson();
OptionalText SNSFunction_httpParametersEncode(const char* key, const char* json);
void SNSFunction_setKickedPlayer(bool kicked);
void SNSFunction_exitGame();

// Preferences and the extra values that travel with the save

OptionalText SNSFunction_getNSDefaultString(const char* key);
void SNSFunction_setNSDefaultString(const char* key, const char* value);
int SNSFunction_getNSDefaultInt(const char* key);
void SNSFunction_setNSDefaultInt(const char* key, int value);
OptionalText SNSFunction_getExtraInfo(const char* key);
void SNSFunction_setExtraInfo(const char* key, const char* value);
/// Stores a number in a form that reads as 0 once somebody has edited it.
void SNSFunction_setEncryptInt(const char* key, long value);
/// Reads a guarded number; one that was never stored is stored as `fallback`.
long SNSFunction_getEncryptInt(const char* key, long fallback);

// Compression

/// Compresses into the zlib format and answers 0, or zlib's error code with `out` untouched.
int SNSFunction_deflateData(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out);

}  // namespace quorrix
