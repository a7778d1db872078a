#pragma once

#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// The remote configuration

int SNSFunction_getRemoteConfigInt(const char* key);
OptionalText SNSFunction_getRemoteConfigString(const char* key);
OptionalText SNSFunction_getSystemInfoString(const char* key);
int SNSFunction_checkFeature(int feature);
OptionalText SNSFunction_getServerDomain();
OptionalText SNSFunction_shieldLibray();
/// The Java side's text for `key`, or `fallback` when it has none or an empty one.
std::string SNSFunction_getLocalizedString(const char* key, const char* fallback);

// Remote texts with built-in defaults

/// First and last day, as "yyyy:mm:dd,yyyy:mm:dd".
std::string SNSFunction_getActivityTime();
/// First and last day, as "yyyy:mm:dd,yyyy:mm:dd".
std::string SNSFunction_getDiscountTime();
std::string SNSFunction_getMessageGM();
std::string SNSFunction_getGitCodeData();
std::string SNSFunction_getLimitedDiscountEnable();
std::string SNSFunction_getWhatIsNewData();
std::string SNSFunction_getWhatIsNewDataCn();
std::string SNSFunction_getActivityData();
std::string SNSFunction_getNoticeData();
std::string SNSFunction_getNoticeDataCn();
/// Triples of numbers: "," within a triple, ";" between them.
std::string SNSFunction_getFriendGiftData(int list);

// The experience table

/// Levels outside 0 to 99 count as the nearest one inside.
int SNSFunction_getPindrelExpOfLevel(int level);
/// A hundredth of the experience of all levels below `count`.
int SNSFunction_getPindrelExpOfLevelAddup(int count);
int SNSFunction_getPindrelLevelOfExp(int experience);

}  // namespace quorrix
