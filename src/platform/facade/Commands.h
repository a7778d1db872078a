#pragma once

#include <functional>
#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// Requests that travel as JSON commands

OptionalText SNSFunction_doJavaFunction(const char* json);
void SNSFunction_runCommand(const char* command);
/// Names a place at which the Java side may show an interstitial advert.
void SNSFunction_showSpotAd(const char* name);
void SNSFunction_hideInterstitial();
void SNSFunction_showAdWall();
int SNSFunction_getPoints();
void SNSFunction_spendPoints(int points);
/// Plays a rewarded video; `done` later hears 0 or more when it was watched.
void SNSFunction_showVideoAd(IntCallback done);
OptionalText SNSFunction_queryHelperOpr(const std::string& uuid, CountAndListCallback done, bool showLoading);
/// Hands a share to the Java side and tells `done` true, once, before returning. Null texts count as empty.
void SNSFunction_shareAirDrop(const char* image, const char* title, const char* url,
                              const std::function<void(bool)>& done, const char* background);

}  // namespace quorrix
