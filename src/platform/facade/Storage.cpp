/*
 * Covers the save, the cloud document, preferences, guarded numbers and compression. Save and
 * preference calls go directly to the storage layer. Guarded numbers are built on top of the
 * string preferences: the writer multiplies and masks a number, and the reader undoes this and
 * checks the result, so both must use the same two settings. Compression stands apart and touches
 * no stored data.
 */
#include "platform/facade/Storage.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "BuildSettings.h"
#include "engine/base/Text.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {
namespace {

// Near the fast end of zlib's scale from 0 to 9, trading some size for speed.
constexpr int kCompressionLevel = 3;

// At least 1, because the reader and the writer both divide by it.
long guardMultiplier() { return std::max(1, leadingInt(settings::kGuardMultiplier)); }
long guardMask() { return leadingInt(settings::kGuardMask); }

}  // namespace

// The save and the cloud document

void SNSFunction_saveGameData() { SNSGameHelper_saveGame(); }
void SNSFunction_saveGameData(const char* text) { SNSGameHelper_saveGameData(text); }
void SNSFunction_loadGameData() { SNSGameHelper_loadGameData(); }
OptionalText SNSFunction_getGameDataString() { return SNSGameHelper_getGameDataString(); }

OptionalText SNSFunction_parseSaveStringFromData(const char* data) {
    return SNSGameHelper_parseSaveStringFromData(data);
}

int SNSFunction_getCnt() { return SNSGameHelper_getUserDataCnt(); }
void SNSFunction_setCnt(int count) { SNSGameHelper_setCnt(count); }
void SNSFunction_setSaveId(int saveId) { SNSGameHelper_setSaveId(saveId); }
// Sets the same save id as SNSFunction_setSaveId; the two names are interchangeable.
void SNSFunction_setSystemUtilsSaveId(int saveId) { SNSGameHelper_setSaveId(saveId); }
void SNSFunction_saveDocumentJson(const char* json) { SNSGameHelper_saveDocumentJson(json); }
std::string SNSFunction_readDocumentJson() { return SNSGameHelper_readDocumentJson(); }

OptionalText SNSFunction_httpParametersEncode(const char* key, const char* json) {
    return SNSGameHelper_httpParametersEncode(key, json);
}

void SNSFunction_setKickedPlayer(bool /*kicked*/) {}
void SNSFunction_exitGame() { SNSGameHelper_exitGame(); }

// Preferences and the extra values that travel with the save

OptionalText SNSFunction_getNSDefaultString(const char* key) { return SNSGameHelper_getNSDefaultString(key); }

void SNSFunction_setNSDefaultString(const char* key, const char* value) {
    SNSGameHelper_setNSDefaultString(key, value);
}

int SNSFunction_getNSDefaultInt(const char* key) { return SNSGameHelper_getNSDefaultInt(key); }
void SNSFunction_setNSDefaultInt(const char* key, int value) { SNSGameHelper_setNSDefaultInt(key, value); }
OptionalText SNSFunction_getExtraInfo(const char* key) { return SNSGameHelper_getExtraInfo(key); }
void SNSFunction_setExtraInfo(const char* key, const char* value) { SNSGameHelper_setExtraInfo(key, value); }

void SNSFunction_setEncryptInt(const char* key, long value) {
    // Limits the value so that the product fits a long. With a 32-bit long and a multiplier of 7
    // the limit is 306783378, and larger values are stored as that.
    const long largest = std::numeric_limits<long>::max() / guardMultiplier();
    // With multiplier 7 and mask 5, the value 3 becomes 21, then 21 ^ 5 = 16, and "16" is stored.
    const long guarded = (std::clamp(value, -largest, largest) * guardMultiplier()) ^ guardMask();
    SNSGameHelper_setNSDefaultString(key, std::to_string(guarded).c_str());
}

long SNSFunction_getEncryptInt(const char* key, long fallback) {
    // A missing value and an empty one are treated alike: both count as never stored.
    const std::string stored = SNSGameHelper_getNSDefaultString(key).value_or("");
    if (stored.empty()) {
        SNSFunction_setEncryptInt(key, fallback);
        return fallback;
    }
    // XOR with the same mask restores the product: 16 ^ 5 = 21, and 21 / 7 = 3. A stored 17 gives
    // 20, which 7 does not divide, so the answer is 0.
    const long product = std::strtol(stored.c_str(), nullptr, 10) ^ guardMask();
    return product % guardMultiplier() == 0 ? product / guardMultiplier() : 0;
}

// Compression

int SNSFunction_deflateData(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out) {
    // Starts as the worst-case capacity; compress2 overwrites it with the size really used, hence
    // the resize before the move.
    uLongf length = compressBound(data.size());
    std::vector<std::uint8_t> packed(length);
    const int status = compress2(packed.data(), &length, data.data(), data.size(), kCompressionLevel);
    if (status == Z_OK) {
        packed.resize(length);
        out = std::move(packed);
    }
    return status;
}

}  // namespace quorrix
