package com.zarvell.apphelper;

/** Analytics. The desktop collects none. */
public interface AnalyticsCalls {
    // Events

    default void umEvent(String event) {}
    default void umEvent(String event, String label) {}
    default void umEvent(String event, String label, int count) {}
    default void umEventWithAttributes(String event, String attributes, int count) {}
    default void umBeginEvent(String event) {}
    default void umEndEvent(String event) {}
    default void umBeginEvent(String event, String label) {}
    default void umEndEvent(String event, String label) {}
    default void facebookLogEvent(String event) {}

    // Progress

    default void onGameLoadCompleted() {}
    default void onEnterWorldMapNode() {}
    default void setUserLevel(int level) {}
    default void umStartLevel(String level) {}
    default void umFinishLevel(String level) {}
    default void umFailLevel(String level) {}
    default void trackTutorial(int step) {}
    default void trackLevelStart(String level) {}
    default void trackLevelFinish(String level, boolean won, int first, int second) {}
    default void trackLoginFb(String uid, String name) {}
    default void trackLoginSuccess() {}

    // Economy

    default void umBuy(String item, int amount, double price) {}
    default void umUse(String item, int amount, double price) {}
    default void umBonus(double amount, int source) {}
    default void trackPurchase(String item, double price) {}
    default void trackBuyBooster(String item, int amount, String text, int first, int second) {}
    default void trackUseItem(String item) {}
    default void trackSendItem(String item, String receiver) {}
    default void trackReceiveItem(String item, String sender, int amount) {}
    default void trackReceiveSystemItem(String item, String source, String text, int first, int second) {}
}
