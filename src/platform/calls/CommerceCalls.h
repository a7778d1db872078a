#pragma once

#include "platform/Callbacks.h"

namespace quorrix {

// Purchases

void SNSGameHelper_buyIAPItem(const char* item);
int SNSGameHelper_getIAPItemCount(const char* item);
OptionalText SNSGameHelper_getIAPItemPrice(const char* item);
OptionalText SNSGameHelper_getIAPItemDes(const char* item);
OptionalText SNSGameHelper_getIAPItemName(const char* item);
OptionalText SNSGameHelper_getIAPItemShowName(const char* item);
/// The JSON list of everything that is for sale.
OptionalText SNSGameHelper_getIAPItemIDText();
int SNSGameHelper_getTotalPayment();
int SNSGameHelper_getSkipIAPCount();
int SNSGameHelper_onAppstoreEnter();
int SNSGameHelper_getPaymentCount();
void SNSGameHelper_queryGroupPurchaseList(const char* group, ResultCallback done);
void SNSGameHelper_buyGroupPruchaseItem(int first, int second, ResultCallback done);

// Adverts

bool SNSGameHelper_isAdVisible();
bool SNSGameHelper_hasBanner();
void SNSGameHelper_showBanner();
void SNSGameHelper_hideBanner();
bool SNSGameHelper_isInterstitialAdLoaded();
void SNSGameHelper_showChaPingAd();
bool SNSGameHelper_videoBtnCanShow();
bool SNSGameHelper_isVideoPrepared();
void SNSGameHelper_showVideoAd(int kind);
/// Registers `done`, when it is set, as a pending request once the Java method is known to exist.
bool SNSGameHelper_showPopupAd(const char* name, TextCallback done);

// Offers and promotions

void SNSGameHelper_showPopupOffer();
bool SnsGameHelper_showPopupOfferOfType(const char* type);
void SNSGameHelper_showSpin5PopupOffer();
void SNSGameHelper_showRandomPopup();
void SNSGameHelper_setPopupStatus(bool shown);
bool SNSGameHelper_showFlurryOffer();
void SNSGameHelper_showTinyMobi();
void SNSGameHelper_showFreeGamesOffer();
void SNSGameHelper_showMoreGames();
void SNSGameHelper_showEmailLinkPrize();
bool SnsGameHelper_checkDailyBonus();
bool SNSGameHelper_showMinigame();
bool SNSGameHelper_showUnlimitLife();
void SNSGameHelper_showPromotion();
int SNSGameHelper_getPromotionUnreadCount();
/// Always false: the Java method answers nothing.
bool SNSGameHelper_promptForGiftCode();

}  // namespace quorrix
