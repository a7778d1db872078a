/*
 * Gives the game its purchases, adverts, rewarded videos and offers, mostly by forwarding to the
 * Java side. The code adds decisions of its own where an offer depends on whether the player has
 * paid, on the date, or on language and platform. Day limits rest on dates in the form
 * getTodayDate gives, compared for equality, and are kept on the Java side rather than in this
 * code. The one state held here is the parsed advert configuration.
 */
#include "platform/facade/Commerce.h"

#include <cstddef>
#include <utility>

#include "BuildSettings.h"
#include "data/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Values.h"
#include "platform/calls/CalendarCalls.h"
#include "platform/calls/CommerceCalls.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {
namespace {

// Texts shorter than this are not parsed at all, which covers a missing preference, read as an
// empty text.
constexpr std::size_t kShortestAdvertConfig = 4;
constexpr int kMostSpinTimes = 9999;
constexpr int kDefaultSpinTimes = 50;
/// The platform type whose Simplified Chinese edition sells gems in place of the free offer.
constexpr int kGemShopPlatform = 2;
constexpr const char* kGemShopItem = "coin100";

// Asks afresh each time, so a first purchase changes the answer at once for the offers that depend
// on it.
bool hasPaid() { return SNSGameHelper_getTotalPayment() > 0; }

}  // namespace

// Purchases

void SNSFunction_buyIAPItem(const char* item) { SNSGameHelper_buyIAPItem(item); }
int SNSFunction_getIAPItemCount(const char* item) { return SNSGameHelper_getIAPItemCount(item); }
OptionalText SNSFunction_getIAPItemPrice(const char* item) { return SNSGameHelper_getIAPItemPrice(item); }
OptionalText SNSFunction_getIAPItemDes(const char* item) { return SNSGameHelper_getIAPItemDes(item); }
OptionalText SNSFunction_getIAPItemName(const char* item) { return SNSGameHelper_getIAPItemName(item); }
OptionalText SNSFunction_getIAPItemShowName(const char* item) { return SNSGameHelper_getIAPItemShowName(item); }
std::string SNSFunction_getProductPriceWithSymbol(const char* /*item*/) { return {}; }
int SNSFunction_getTotalPayment() { return SNSGameHelper_getTotalPayment(); }
int SNSFunction_getSkipIAPCount() { return SNSGameHelper_getSkipIAPCount(); }
// The count is stored as text; a missing entry is read as an empty text.
int SNSFunction_getPaymentCount() { return leadingInt(SNSGameHelper_getExtraInfo("kBuyIapItemCount").value_or("")); }

void SNSFunction_queryGroupPurchaseList(const char* group, ResultCallback done) {
    SNSGameHelper_queryGroupPurchaseList(group, std::move(done));
}

void SNSFunction_buyGroupPruchaseItem(int first, int second, ResultCallback done) {
    SNSGameHelper_buyGroupPruchaseItem(first, second, std::move(done));
}

// Adverts

bool SNSFunction_isAdVisible() { return SNSGameHelper_isAdVisible(); }
bool SNSFunction_hasBanner() { return SNSGameHelper_hasBanner(); }
void SNSFunction_showBanner() { SNSGameHelper_showBanner(); }
void SNSFunction_hideBanner() { SNSGameHelper_hideBanner(); }
bool SNSFunction_isInterstitialAdLoaded() { return SNSGameHelper_hasBanner(); }
// The interstitial test proper is this one; SNSFunction_isInterstitialAdLoaded asks about the
// banner instead.
bool SNSFunction_hasADMobInterstitial() { return SNSGameHelper_isInterstitialAdLoaded(); }
// The null callback means that nobody here hears how the advert ended.
void SNSFunction_playADMobInterstitial() { SNSGameHelper_showPopupAd("interstitial", nullptr); }
void SNSFunction_showChaPingAd() { SNSGameHelper_showChaPingAd(); }

bool SNSFunction_showPopupAd(const char* name, TextCallback done) {
    return SNSGameHelper_showPopupAd(name, std::move(done));
}

// The static owns the dictionary, so callers borrow the pointer and must not free it. While
// `rules` is null each call reads the preference again; once it is set, later changes to the
// preference are not seen.
Dictionary* SNSFunction_getAdvertConfig() {
    static Ptr<Dictionary> rules;
    if (!rules) {
        const std::string text = SNSGameHelper_getNSDefaultString("advertise_config").value_or("");
        if (text.size() >= kShortestAdvertConfig) {
            rules = JsonConverter::dictionaryFrom(text.c_str());
        }
    }
    return rules.get();
}

// Rewarded videos

bool SNSFunction_isVideoPrepared() { return SNSGameHelper_isVideoPrepared(); }
// Gives the same answer as SNSFunction_isVideoPrepared.
bool SNSFunction_hasADMobRewardVideo() { return SNSGameHelper_isVideoPrepared(); }
bool SNSFunction_videoBtnCanShow() { return SNSGameHelper_videoBtnCanShow(); }
// Shares its name with the overload in Commands.cpp that takes a callback; the argument type
// decides whether this call or the JSON command is used.
void SNSFunction_showVideoAd(int kind) { SNSGameHelper_showVideoAd(kind); }
int SNSFunction_showWatchVideoConfirm() { return 0; }
int SNSFunction_getVungleVideoStatus() { return 0; }

void SNSFunction_playADMobRewardVideo(IntCallback done) {
    // The lambda owns `done`, because the answer may come after this function has returned. An
    // answer of "1" is passed on as 1 and a null one as -1; an empty `done` is skipped, since
    // calling an empty function object throws.
    SNSGameHelper_showPopupAd("video", [done = std::move(done)](const char* answer) {
        if (done) {
            done(answer != nullptr ? leadingInt(answer) : -1);
        }
    });
}

// Offers

void SNSFunction_showPopupOffer() {
    log::debug("SNSFunction_showPopupOffer");
    SNSGameHelper_showPopupOffer();
}

// Despite the shared name, this overload shows the popup offer and not a named advert.
void SNSFunction_showPopupAd() { SNSFunction_showPopupOffer(); }
void SNSFunction_showRandomPopup() { SNSGameHelper_showRandomPopup(); }
void SNSFunction_showCNPopupOffer() {}
void SNSFunction_setPopupStatus(bool /*shown*/) {}

void SNSFunction_showInGamePopup() {
    // For a paying player the save is skipped along with the offer.
    if (!hasPaid()) {
        SNSFunction_showPopupOffer();
        SNSGameHelper_saveGame();
    }
}

void SNSFunction_showSpin5Popup() {
    // Both tests come before the date is touched, so a player who has paid, or a switch other than
    // 1, leaves the day unused.
    if (hasPaid() || SNSGameHelper_getConfigInt("kPopupOfferSpin5") != 1) {
        return;
    }
    const int today = SNSGameHelper_getTodayDate();
    if (SNSGameHelper_getConfigInt("kPopupOfferSpin5Time") != today) {
        // The date is stored before the offer is shown, so a second call on the same day stops at
        // the test above, however the first showing ended.
        SNSGameHelper_setConfigInt("kPopupOfferSpin5Time", today);
        SNSGameHelper_showSpin5PopupOffer();
    }
}

int SNSFunction_getPopupOfferSpinTimes() {
    const int times = SNSGameHelper_getConfigInt("kPopupOfferSpinTimes");
    // Both ends of the range are allowed: 1 and 9999 are kept, while 0, 10000 and negative numbers
    // give 50.
    return times >= 1 && times <= kMostSpinTimes ? times : kDefaultSpinTimes;
}

bool SNSFunction_checkDailyBonus() { return SnsGameHelper_checkDailyBonus(); }

// Only compares the stored date with today's. Nothing is written here, so asking doesn't use up
// the bonus.
bool SNSFunction_hasDailyBonus() {
    return SNSGameHelper_getTotalPayment() != 0 &&
           SNSGameHelper_getExtraInfoInt("kSlotDailyBonusDate") != SNSGameHelper_getTodayDate();
}

void SNSFunction_showEmailLinkPrize() { SNSGameHelper_showEmailLinkPrize(); }
bool SNSFunction_promptForGitCode() { return SNSGameHelper_promptForGiftCode(); }
void SNSFunction_setClaimRewardCallback(RewardFunction /*callback*/) {}

// Offer walls

bool SNSFunction_showAdOffer(const char* type) { return SnsGameHelper_showPopupOfferOfType(type); }
// This wrapper and the three after it differ only in the type text they pass on, and that text,
// not the function's name, selects the offer.
bool SNSFunction_showTinyMobi() { return SNSFunction_showAdOffer("applovin"); }
bool SNSFunction_showSponsorPayOffer() { return SNSFunction_showAdOffer("sponsorpayWall"); }
bool SNSFunction_showAarkiOffer() { return SNSFunction_showAdOffer("aarkiWall"); }
bool SNSFunction_showFlurryOffer() { return SNSFunction_showAdOffer("getjarWall"); }
void SNSFunction_showMoreGames() { SNSGameHelper_showMoreGames(); }
void SNSFunction_showFreeGemsOfferOfType(int /*type*/) {}

bool SNSFunction_showTinymobiOffer() {
    // The wall's own answer is dropped; callers get true in any case.
    SNSFunction_showTinyMobi();
    return true;
}

bool SNSFunction_openTapjoyOffer() {
    SNSGameHelper_openURL(concat("http://", settings::kOfferWallHost, "/reward/", settings::kOfferWallToken).c_str());
    return true;
}

void SNSFunction_showFreeGemsOffer() {
    const int platform = SNSGameHelper_getPlatformType();
    const OptionalText language = SNSGameHelper_getLanguagePath();
    // Traditional Chinese gets the free offer on every platform. Simplified Chinese starts a
    // purchase, but only on platform type 2. Any other language, or none reported, does nothing,
    // as an absent text equals neither.
    if (language == "zh-Hant") {
        SNSGameHelper_showFreeGamesOffer();
    } else if (platform == kGemShopPlatform && language == "zh-Hans") {
        SNSGameHelper_buyIAPItem(kGemShopItem);
    }
}

}  // namespace quorrix
