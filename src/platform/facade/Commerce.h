#pragma once

#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// Purchases

/// Starts a purchase; what was bought arrives later through the resource entry point.
void SNSFunction_buyIAPItem(const char* item);
int SNSFunction_getIAPItemCount(const char* item);
OptionalText SNSFunction_getIAPItemPrice(const char* item);
OptionalText SNSFunction_getIAPItemDes(const char* item);
OptionalText SNSFunction_getIAPItemName(const char* item);
OptionalText SNSFunction_getIAPItemShowName(const char* item);
std::string SNSFunction_getProductPriceWithSymbol(const char* item);
int SNSFunction_getTotalPayment();
int SNSFunction_getSkipIAPCount();
int SNSFunction_getPaymentCount();
void SNSFunction_queryGroupPurchaseList(const char* group, ResultCallback done);
void SNSFunction_buyGroupPruchaseItem(int first, int second, ResultCallback done);

// Adverts

bool SNSFunction_isAdVisible();
bool SNSFunction_hasBanner();
void SNSFunction_showBanner();
void SNSFunction_hideBanner();
/// Answers the banner test, whatever its name says.
bool SNSFunction_isInterstitialAdLoaded();
bool SNSFunction_hasADMobInterstitial();
void SNSFunction_playADMobInterstitial();
void SNSFunction_showChaPingAd();
bool SNSFunction_showPopupAd(const char* name, TextCallback done);
/// The advert rules; read until the preference holds some, and then kept for good. Null while there are none.
Dictionary* SNSFunction_getAdvertConfig();

// Rewarded videos

bool SNSFunction_isVideoPrepared();
bool SNSFunction_hasADMobRewardVideo();
bool SNSFunction_videoBtnCanShow();
void SNSFunction_showVideoAd(int kind);
int SNSFunction_showWatchVideoConfirm();
int SNSFunction_getVungleVideoStatus();
/// `done` hears the Java side's answer as a number, or -1 (not watched) when it answers no text.
void SNSFunction_playADMobRewardVideo(IntCallback done);

// Offers

void SNSFunction_showPopupOffer();
void SNSFunction_showPopupAd();
void SNSFunction_showRandomPopup();
void SNSFunction_showCNPopupOffer();
void SNSFunction_setPopupStatus(bool shown);
/// Shows the offer to players who have never paid.
void SNSFunction_showInGamePopup();
/// Shows the spin offer at most once a day to players who have never paid.
void SNSFunction_showSpin5Popup();
int SNSFunction_getPopupOfferSpinTimes();
bool SNSFunction_checkDailyBonus();
/// True for a paying player who has not had today's bonus.
bool SNSFunction_hasDailyBonus();
void SNSFunction_showEmailLinkPrize();
bool SNSFunction_promptForGitCode();
void SNSFunction_setClaimRewardCallback(RewardFunction callback);

// Offer walls

bool SNSFunction_showAdOffer(const char* type);
bool SNSFunction_showTinyMobi();
bool SNSFunction_showSponsorPayOffer();
bool SNSFunction_showAarkiOffer();
bool SNSFunction_showFlurryOffer();
void SNSFunction_showMoreGames();
void SNSFunction_showFreeGemsOfferOfType(int type);
bool SNSFunction_showTinymobiOffer();
bool SNSFunction_openTapjoyOffer();
void SNSFunction_showFreeGemsOffer();

}  // namespace quorrix
