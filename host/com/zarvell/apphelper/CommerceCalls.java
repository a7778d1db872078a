package com.zarvell.apphelper;

/** Purchases, adverts and offers. The desktop has none, and says so when the player asks for one. */
public interface CommerceCalls {
    // Purchases

    default void buyIAPItem(String item) { Message.NO_PURCHASES.show(); }
    default int getIAPItemCount(String item) { return 0; }
    default String getIAPItemPriceString(String item) { return null; }
    default String getIAPItemDes(String item) { return null; }
    default String getIAPItemName(String item) { return null; }
    default String getIAPItemShowName(String item) { return null; }
    default String getIAPItemIDText() { return null; }
    default int getTotalPayment() { return 0; }
    default int getSkipIAPCount() { return 0; }
    default int onAppstoreEnter() { return 0; }
    default int getPaymentCount() { return 0; }
    default void queryGroupPurchaseList(String group) {}
    default void buyGroupPruchaseItem(int first, int second) { Message.NO_PURCHASES.show(); }

    // Adverts

    default boolean isAdVisible() { return false; }
    default boolean hasBanner() { return false; }
    default void showBanner() {}
    default void hideBanner() {}
    default boolean isInterstitialAdLoaded() { return false; }
    default void showChaPingAd() {}
    default boolean videoBtnCanShow() { return false; }
    default boolean isVideoPrepared() { return false; }
    default void showVideoAd(int kind) { Message.NO_VIDEOS.show(); }

    // Offers and promotions

    default void showPopupOffer() {}
    default boolean showPopupOfferOfType(String type) { return false; }
    default void showSpin5PopupOffer() {}
    default void showRandomPopupOffer() {}
    default void setPopupStatus(boolean shown) {}
    default boolean showFlurryOffer() { return false; }
    default void showTinyMobi() { Message.NO_OFFERS.show(); }
    default void showFreeGamesOffer() { Message.NO_OFFERS.show(); }
    default void showMoreGames() { Message.NO_OFFERS.show(); }
    default void showEmailLinkPrize() { Message.NO_OFFERS.show(); }
    default boolean checkDailyBonus() { return false; }
    default boolean showMinigame() { return false; }
    default boolean showUnlimitLife() { return false; }
    default void showPromotion() { Message.NO_OFFERS.show(); }
    default int getPromotionUnreadCount() { return 0; }
    default void promptForGiftCode() { Message.NO_OFFERS.show(); }
}
