package com.zarvell.apphelper;

/** Leaderboards, mail and server features. The desktop has none, and says so when the player asks for one. */
public interface ServiceCalls {
    // Achievements and leaderboard

    default void openAchievement() { Message.NOT_AVAILABLE.show(); }
    default void unlockAchievement(int achievement) {}
    default boolean isGooglePlayLogin() { return false; }
    default void googlePlayLogout() {}
    default void commitScore(int score) {}
    default void showLeaderBoard() { Message.NOT_AVAILABLE.show(); }

    // Mail and feedback

    default void writeEmailToSupport() { Message.NO_MAIL.show(); }
    default void writeEmail(String text) { Message.NO_MAIL.show(); }
    default void sendEmail(String to, String subject, String body, String file) { Message.NO_MAIL.show(); }
    default void sendErrorMessage() {}
    default void sendFeedback() { Message.NOT_AVAILABLE.show(); }
    default void sendFeedback(String text) { Message.NOT_AVAILABLE.show(); }
    default void queryFeedback(String id) {}
    default void nimSendFeedback() { Message.NOT_AVAILABLE.show(); }
    default void nimQueryFeedback(String id) {}

    // Server features

    default void getActivityList() {}
    default void getSystemMessageData(int a, int b, int c, int d, int e) {}
    default void querySmashRewards() {}
    default void syncSmashRewards(int a, int b, int c, String text) {}
    default void requestHelpOrderCar(int a, int b, int c, int d, int e) {}
    default void helpOrderCar(int a, int b, int c, int d, int e, int f, String text) {}
    default void queryHelpsOrderCar(String text, int value) {}
    default void syncGGLReward(int a, int b, String text, int c) {}
    default void queryGGLList() {}
}
