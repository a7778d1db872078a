package com.zarvell.apphelper;

/** The social networks. The desktop reaches none, and says so when the player asks for one. */
public interface SocialCalls {
    // Facebook

    default void connectToFacebook() { Message.NO_SOCIAL.show(); }
    default void facebookLogout() {}
    default boolean isFacebookLoggedIn() { return false; }
    default boolean ifGotFacebookConnectPrize() { return false; }
    default String getFacebookUsername() { return null; }
    default String getFacebookUid() { return null; }
    default String getFacebookIcon(String uid) { return null; }
    default void loadFacebookIconByUid(String uid) {}
    default String getFBNameWithId(String uid) { return null; }
    default int facebookFrdCount() { return 0; }
    default void getFacebookAllFriends() {}
    default void facebookInviteOrFeed() { Message.NO_SOCIAL.show(); }
    default void fbInvite() { Message.NO_SOCIAL.show(); }
    default void fbInvitewithuid(String uids) { Message.NO_SOCIAL.show(); }
    default void fblike() { Message.NO_SOCIAL.show(); }
    default void fbAskForLife() { Message.NO_SOCIAL.show(); }
    default void sendLifeToFriend(int requestId, String uids) { Message.NO_SOCIAL.show(); }
    default void livesRefillNote(int seconds) {}
    default void askForGift(String uids, String gift) { Message.NO_SOCIAL.show(); }
    default void sendGifts(String uids) { Message.NO_SOCIAL.show(); }
    default boolean getFacebookMessages(boolean refresh) { return false; }
    default void getFacebookAppMessage() {}
    default void addFBMsgCheckTimes(String uid, String kind) {}
    default void deleteAppRequest(String messageId) {}
    default void publishFeed(String json) { Message.NO_SOCIAL.show(); }
    default void publicFBDailyBonus(String booster, int kind, int amount) { Message.NO_SOCIAL.show(); }
    default void publicFBPassLevel(String first, String second, int value) { Message.NO_SOCIAL.show(); }
    default void publishInviteCodeFeedToFacebook(String code) { Message.NO_SOCIAL.show(); }
    default void updateRankingData() {}
    default void getFriendsRandkingData(String board) {}

    // WeChat and Weibo

    default void weixinLogin() { Message.NO_SOCIAL.show(); }
    default boolean weixinisLogin() { return false; }
    default boolean isWeixinConnected() { return false; }
    default void weixinOpen() { Message.NO_SOCIAL.show(); }
    default void weixinAddFriend() { Message.NO_SOCIAL.show(); }
    default void weixinInviteFriends() { Message.NO_SOCIAL.show(); }
    default int getWeixinInviteCount() { return 0; }
    default void weixinUnlimitLife() { Message.NO_SOCIAL.show(); }
    default void weixinPublishNote() { Message.NO_SOCIAL.show(); }
    default void weixinPublishNoteFeed(String text) { Message.NO_SOCIAL.show(); }
    default int getWeixinPublishNoteStatus() { return 0; }
    default void weixinPublishUuid(String first, String second) { Message.NO_SOCIAL.show(); }
    default void publishFeedToFriendCircle() { Message.NO_SOCIAL.show(); }
    default void publishWeiXinCustomerFeed(String text) { Message.NO_SOCIAL.show(); }
    default void sendWeixinMessageToFriend(String text) { Message.NO_SOCIAL.show(); }
    default void shareMessageToWeibo(String text) { Message.NO_SOCIAL.show(); }
    default void getMyWeiXinRedData(int first, int second, int third) {}
    default void getFriendWeiXinRedData(String text, int value) {}

    // Kakao

    default void logoutKakao() {}
    default void RegLogoutKakao() {}
    default boolean isKakaoBlocked() { return false; }
    default boolean isKakaoBlockedInGame() { return false; }
    default boolean isNeedShowKakaoDialog() { return false; }
    default boolean isKakaoIAPOffer() { return false; }
    default void openKakaoNotice() { Message.NO_SOCIAL.show(); }
    default void inviteKakaoFriend(String friendId, boolean flag) { Message.NO_SOCIAL.show(); }
    default void sendMsgtoKakaoFriend(String friendId, String text, int kind) { Message.NO_SOCIAL.show(); }
    default int getSendMsgInterval(String friendId, int kind) { return 0; }
}
