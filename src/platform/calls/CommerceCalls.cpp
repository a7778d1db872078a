/*
 * Carries purchases, adverts and offers to the Java helper and returns what it answers at once.
 * Later answers take one of two paths: the group purchase requests leave their callback in a
 * shared slot, where a newer request replaces an older one, while showPopupAd registers its
 * callback under an id of its own, so several can wait side by side. On both paths the callback is
 * in place before Java is called, so an answer that arrives during the call finds it.
 */
#include "platform/calls/CommerceCalls.h"

#include <utility>

#include "platform/ResultSlots.h"
#include "platform/XRequestCallbackManager.h"
#include "platform/calls/HelperCall.h"

namespace quorrix {

// Purchases

void SNSGameHelper_buyIAPItem(const char* item) { callHelper("buyIAPItem", item); }
int SNSGameHelper_getIAPItemCount(const char* item) { return callHelper<int>("getIAPItemCount", item); }

OptionalText SNSGameHelper_getIAPItemPrice(const char* item) {
    return callHelper<OptionalText>("getIAPItemPriceString", item);
}

OptionalText SNSGameHelper_getIAPItemDes(const char* item) { return callHelper<OptionalText>("getIAPItemDes", item); }
OptionalText SNSGameHelper_getIAPItemName(const char* item) { return callHelper<OptionalText>("getIAPItemName", item); }

OptionalText SNSGameHelper_getIAPItemShowName(const char* item) {
    return callHelper<OptionalText>("getIAPItemShowName", item);
}

OptionalText SNSGameHelper_getIAPItemIDText() { return callHelper<OptionalText>("getIAPItemIDText"); }
int SNSGameHelper_getTotalPayment() { return callHelper<int>("getTotalPayment"); }
int SNSGameHelper_getSkipIAPCount() { return callHelper<int>("getSkipIAPCount"); }
int SNSGameHelper_onAppstoreEnter() { return callHelper<int>("onAppstoreEnter"); }

// The second name only replaces this function's name in the debug line; the Java method is
// getPaymentCount.
int SNSGameHelper_getPaymentCount() {
    return callHelper<int>({"getPaymentCount", "SNSGameHelper_getPaymentCountAndroid"});
}

void SNSGameHelper_queryGroupPurchaseList(const char* group, ResultCallback done) {
    // Without a helper no answer to this request can come, so the earlier callback keeps its slot.
    // The check looks for the helper object, not for this method.
    fillSlotIfHelperExists(resultSlots().feedCallback15, std::move(done));
    callHelper("queryGroupPurchaseList", orEmpty(group));
}

void SNSGameHelper_buyGroupPruchaseItem(int first, int second, ResultCallback done) {
    // This slot is separate from the list query's, so a query still waiting keeps its callback.
    fillSlotIfHelperExists(resultSlots().feedCallback16, std::move(done));
    callHelper("buyGroupPruchaseItem", first, second);
}

// Adverts

bool SNSGameHelper_isAdVisible() { return callHelper<bool>("isAdVisible"); }
bool SNSGameHelper_hasBanner() { return callHelper<bool>("hasBanner"); }
void SNSGameHelper_showBanner() { callHelper("showBanner"); }
void SNSGameHelper_hideBanner() { callHelper("hideBanner"); }
bool SNSGameHelper_isInterstitialAdLoaded() { return callHelper<bool>("isInterstitialAdLoaded"); }
void SNSGameHelper_showChaPingAd() { callHelper("showChaPingAd"); }
bool SNSGameHelper_videoBtnCanShow() { return callHelper<bool>("videoBtnCanShow"); }
bool SNSGameHelper_isVideoPrepared() { return callHelper<bool>("isVideoPrepared"); }
void SNSGameHelper_showVideoAd(int kind) { callHelper("showVideoAd", kind); }

bool SNSGameHelper_showPopupAd(const char* name, TextCallback done) {
    // Stays -1 when no callback is given or Java lacks the method. An entry made for a missing
    // method would remain in the registry, as no answer would take it out.
    int id = XRequestCallbackManager::kNoRequest;
    // The function type has to match the call below, int then text with a bool answer, or the
    // check would look for a different method.
    if (done && helperOffers<bool(int, const char*)>("showPopupAd")) {
        id = XRequestCallbackManager::manager().addReqInfo({.onText = std::move(done)});
    }
    return callHelper<bool>("showPopupAd", id, name);
}

// Offers and promotions

void SNSGameHelper_showPopupOffer() { callHelper("showPopupOffer"); }
bool SnsGameHelper_showPopupOfferOfType(const char* type) { return callHelper<bool>("showPopupOfferOfType", type); }
void SNSGameHelper_showSpin5PopupOffer() { callHelper("showSpin5PopupOffer"); }
// The Java method is named showRandomPopupOffer.
void SNSGameHelper_showRandomPopup() { callHelper("showRandomPopupOffer"); }
void SNSGameHelper_setPopupStatus(bool shown) { callHelper("setPopupStatus", shown); }
bool SNSGameHelper_showFlurryOffer() { return callHelper<bool>("showFlurryOffer"); }
void SNSGameHelper_showTinyMobi() { callHelper("showTinyMobi"); }
void SNSGameHelper_showFreeGamesOffer() { callHelper("showFreeGamesOffer"); }
void SNSGameHelper_showMoreGames() { callHelper("showMoreGames"); }
void SNSGameHelper_showEmailLinkPrize() { callHelper("showEmailLinkPrize"); }
bool SnsGameHelper_checkDailyBonus() { return callHelper<bool>("checkDailyBonus"); }
bool SNSGameHelper_showMinigame() { return callHelper<bool>("showMinigame"); }
bool SNSGameHelper_showUnlimitLife() { return callHelper<bool>("showUnlimitLife"); }
void SNSGameHelper_showPromotion() { callHelper("showPromotion"); }
int SNSGameHelper_getPromotionUnreadCount() { return callHelper<int>("getPromotionUnreadCount"); }

bool SNSGameHelper_promptForGiftCode() {
    // Called without a result type because the signature must say void; asking for bool would look
    // for another method.
    callHelper("promptForGiftCode");
    return false;
}

}  // namespace quorrix
