/*
 * Remembers the last reported location and, when the phone is shaken, uses it to look up players
 * nearby and list them in an alert. A location has to be reported first; until then a shake only
 * shows an error.
 */
#include "platform/facade/DeviceEvents.h"

#include <string>

#include "cloud/UserDocumentManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Values.h"
#include "platform/calls/DeviceCalls.h"

namespace quorrix {
namespace {

constexpr double kUnknownCoordinate = -1.0;
constexpr int kNearbyDistance = 50;
constexpr int kNearbySeconds = 5;
constexpr int kNearbyLimit = 3;

// Written by the location event and read by the shake event. Both coordinates are set together, so
// testing one is enough to tell whether a location is known.
struct {
    double latitude = kUnknownCoordinate;
    double longitude = kUnknownCoordinate;
} g_geoInfo;

std::string describePlayers(const Array& players) {
    std::string text;
    for (int i = 0; i < players.size(); ++i) {
        const Dictionary* player = players.at<Dictionary>(i);
        // Null entries and players without a "uid" are skipped. Ids 7 and 9 give "  uid:7  uid:9".
        if (const Number* uid = player ? player->get<Number>("uid") : nullptr)
            text += concat("  uid:", uid->intValue());
    }
    return text;
}

void showNearbyPlayers(int status, Dictionary* reply) {
    // The reply is touched only on success. A failure or a missing list still brings up the alert,
    // with an empty message.
    const Array* players = status == kStatusOk ? reply->get<Array>("list") : nullptr;
    SNSGameHelper_showAlert(players ? describePlayers(*players).c_str() : "", "Phone Shaked", nullptr, "OK", false);
}

}  // namespace

void SNSFunction_onPhoneUpdateLocation(double latitude, double longitude) {
    g_geoInfo = {latitude, longitude};
    log::debug("location ", latitude, ", ", longitude);
}

void SNSFunction_onPhoneShaked() {
    log::debug("Phone Shaked ...");
    if (g_geoInfo.longitude == kUnknownCoordinate) {
        SNSGameHelper_showAlert("Can't locate position!", "Error", "OK", nullptr, false);
        return;
    }
    // The answer goes to showNearbyPlayers, a plain function with no captured state to outlive.
    UserDocumentManager::getInstance()->getNearUserList(float(g_geoInfo.latitude), float(g_geoInfo.longitude), 0,
                                                        kNearbyDistance, kNearbySeconds, kNearbyLimit, "",
                                                        showNearbyPlayers);
}

}  // namespace quorrix
