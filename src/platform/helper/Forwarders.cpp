/*
 * Implements the thin members of OBJCHelper that rate, update, track and remind, each handing its
 * work to a facade or SNSGameHelper_ function. The only decision made here is the level gate
 * shared by the minigame and the free spin reminder.
 */
#include <string>

#include "platform/GameConfig.h"
#include "platform/OBJCHelper.h"
#include "platform/calls/AnalyticsCalls.h"
#include "platform/calls/CommerceCalls.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/calls/SocialCalls.h"
#include "platform/facade/Commerce.h"
#include "platform/facade/Services.h"

namespace quorrix {
namespace {

constexpr int kFirstLevelWithExtras = 7;

// Progress is read anew on each call, so the gate opens as soon as it is reached: 6 gives false, 7
// gives true.
bool hasReachedExtras() { return GameConfig::getGameResource(ResourceType::LevelProgress) >= kFirstLevelWithExtras; }

}  // namespace

void OBJCHelper::contactUs() { SNSFunction_writeEmailToSupport(); }
bool OBJCHelper::showTinyMobiOffer() { return SNSFunction_showTinymobiOffer(); }
void OBJCHelper::goUpdate() { SNSGameHelper_openDownloadLink(); }
void OBJCHelper::gotoRate() { SNSGameHelper_toRateIt(); }
bool OBJCHelper::showUnlimitLife() { return SNSGameHelper_showUnlimitLife(); }
bool OBJCHelper::showMinigame() { return hasReachedExtras(); }

void OBJCHelper::freeSpinNote() {
    // Below the gate no reminder is requested. Above it, the delay is whatever remains of the
    // current day, in seconds.
    if (hasReachedExtras()) SNSGameHelper_livesRefillNote(getRemainSecsToday());
}

void OBJCHelper::setUserLevel(int level) { SNSGameHelper_setUserLevel(level); }
void OBJCHelper::sendUmengCountEvent(const std::string& event) { SNSGameHelper_umEvent(event.c_str()); }
void OBJCHelper::startLevel(const std::string& level) { SNSGameHelper_umStartLevel(level.c_str()); }
void OBJCHelper::failLevel(const std::string& level) { SNSGameHelper_umFailLevel(level.c_str()); }
void OBJCHelper::finishLevel(const std::string& level) { SNSGameHelper_umFinishLevel(level.c_str()); }
void OBJCHelper::trackYouMengCoinBonus(double amount, int source) { SNSGameHelper_umBonus(amount, source); }
void OBJCHelper::trackYouMengCustomer(const char* event) { SNSGameHelper_umEvent(event); }
// Event and label stay separate here, while the overload above sends an event alone.
void OBJCHelper::trackYouMengCustomer(const char* event, const char* label) {
    SNSGameHelper_umEventLabel(event, label);
}

void OBJCHelper::trackYouMengCustomer(const char* event, int value) {
    // The number becomes a decimal label, so 12 is sent as "12". The temporary string lives until
    // the call has returned.
    SNSGameHelper_umEventLabel(event, std::to_string(value).c_str());
}

void OBJCHelper::trackYouMengBuy(const char* item, int amount, double price) {
    SNSGameHelper_umBuy(item, amount, price);
}

void OBJCHelper::trackYouMengUse(const char* item, int amount, double price) {
    SNSGameHelper_umUse(item, amount, price);
}

}  // namespace quorrix
