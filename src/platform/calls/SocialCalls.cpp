/*
 * Forwards Facebook, WeChat, Weibo and Kakao actions to the Java helper, with queries returning
 * Java's value at once. Later answers find their way back by different means: a Facebook login
 * notes the running scene, the two WeiXinRedData requests leave a callback in a result slot, and
 * wixinSendAppLink registers its callback under a request id. Text arguments go out unchanged,
 * through orEmpty or nullIfEmpty, or by callHelperUnlessNull, and the choice decides what a null
 * or empty text means to Java.
 */
#include "platform/calls/SocialCalls.h"

#include <utility>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "platform/ResultSlots.h"
#include "platform/XRequestCallbackManager.h"
#include "platform/calls/HelperCall.h"

namespace quorrix {

// Facebook

void SNSGameHelper_connectToFacebook() {
    // The scene is noted only when tryHelper reports success, so a failed attempt leaves the scene
    // of an earlier login in place.
    if (tryHelper<void>("connectToFacebook")) {
        // The reference is weak, so a scene that closes during the login is not kept alive by it.
        currentSenceWhenLoginFacebook = Director::getInstance().getRunningScene();
    }
}

void SNSGameHelper_disconnectFacebook() { callHelper("facebookLogout"); }
// kUnlogged stands where other calls may name their own log text, which keeps this check out of
// the log.
bool SNSGameHelper_isFacebookLoggedIn() { return callHelper<bool>({"isFacebookLoggedIn", kUnlogged}); }
bool SNSGameHelper_ifGotFacebookConnectPrize() { return callHelper<bool>("ifGotFacebookConnectPrize"); }
// Uses callHelperForText, so missing text is treated as in getNSDefaultString: it comes back
// empty, and no text at all is left to mean that Java cannot be reached.
OptionalText SNSGameHelper_getFacebookUsername() { return callHelperForText("getFacebookUsername"); }
OptionalText SNSGameHelper_getFacebookUid() { return callHelper<OptionalText>("getFacebookUid"); }
OptionalText SNSGameHelper_getFacebookIcon(const char* uid) { return callHelper<OptionalText>("getFacebookIcon", uid); }
void SNSGameHelper_loadFacebookIconByUid(const char* uid) { callHelper("loadFacebookIconByUid", uid); }
OptionalText SNSGameHelper_getFBNameWithId(const char* uid) { return callHelper<OptionalText>("getFBNameWithId", uid); }
int SNSGameHelper_facebookFrdCount() { return callHelper<int>("facebookFrdCount"); }
void SNSGameHelper_getFacebookAllFriends() { callHelper("getFacebookAllFriends"); }
void SNSGameHelper_inviteFacebookFriends() { callHelper("facebookInviteOrFeed"); }
void SNSGameHelper_fbInvite() { callHelper("fbInvite"); }

void SNSGameHelper_fbInviteById(const char* uids) {
    // The first string is the Java method's name and the second is the text for the log.
    callHelper({"fbInvitewithuid", "SNSGameHelper_fbInvite uid"}, uids);
}

void SNSGameHelper_fblike() { callHelper("fblike"); }
void SNSGameHelper_fbAskForLife() { callHelper("fbAskForLife"); }

void SNSGameHelper_sendLifeToFriend(int requestId, const char* uids) {
    // A null list of uids makes no Java call at all; askForGift, sendGifts and publishFeed guard
    // their texts in the same way.
    callHelperUnlessNull("sendLifeToFriend", requestId, uids);
}

void SNSGameHelper_livesRefillNote(int seconds) { callHelper("livesRefillNote", seconds); }
void SNSGameHelper_askForGift(const char* uids, const char* gift) { callHelperUnlessNull("askForGift", uids, gift); }
void SNSGameHelper_sendGifts(const char* uids) { callHelperUnlessNull("sendGifts", uids); }
bool SNSGameHelper_getFacebookMessages(bool refresh) { return callHelper<bool>("getFacebookMessages", refresh); }
void SNSGameHelper_getFacebookAppMessage() { callHelper("getFacebookAppMessage"); }

void SNSGameHelper_addFBMsgCheckTimes(const char* uid, const char* kind) {
    callHelper("addFBMsgCheckTimes", uid, kind);
}

void SNSGameHelper_deleteAppRequest(const char* messageId) { callHelper("deleteAppRequest", messageId); }
void SNSGameHelper_publishFeed(const char* json) { callHelperUnlessNull("publishFeed", json); }

void SNSGameHelper_publicFBDailyBonus(const char* booster, int kind, int amount) {
    callHelper("publicFBDailyBonus", booster, kind, amount);
}

void SNSGameHelper_publicFBPassLevel(const char* first, const char* second, int value) {
    callHelper("publicFBPassLevel", first, second, value);
}

void SNSGameHelper_publishInviteCodeFeedToFacebook(const char* code) {
    callHelper("publishInviteCodeFeedToFacebook", orEmpty(code));
}

void SNSGameHelper_updateRankingData() { callHelper("updateRankingData"); }
// The Java method is looked up by this exact name, so its spelling can only change on both sides
// together.
void SNSGameHelper_getFriendsRandkingData(const char* board) { callHelper("getFriendsRandkingData", board); }

// WeChat and Weibo

void SNSGameHelper_weixinLogin() { callHelper("weixinLogin"); }
bool SNSGameHelper_weixinisLogin() { return callHelper<bool>("weixinisLogin"); }
bool SNSGameHelper_isWeixinConnected() { return callHelper<bool>("isWeixinConnected"); }
void SNSGameHelper_weixinOpen() { callHelper("weixinOpen"); }
void SNSGameHelper_weixinAddFriend() { callHelper("weixinAddFriend"); }
void SNSGameHelper_weixinInviteFriends() { callHelper("weixinInviteFriends"); }
int SNSGameHelper_getWeixinInviteCount() { return callHelper<int>("getWeixinInviteCount"); }
void SNSGameHelper_weixinUnlimitLife() { callHelper("weixinUnlimitLife"); }
void SNSGameHelper_weixinPublishNote() { callHelper("weixinPublishNote"); }
void SNSGameHelper_weixinPublishNoteFeed(const char* text) { callHelper("weixinPublishNoteFeed", text); }
int SNSGameHelper_getWeixinPublishNoteStatus() { return callHelper<int>("getWeixinPublishNoteStatus"); }

void SNSGameHelper_weixinPublishUuid(const char* first, const char* second) {
    callHelper("weixinPublishUuid", first, second);
}

void SNSGameHelper_publishFeedToFriendCircle() { callHelper("publishFeedToFriendCircle"); }
void SNSGameHelper_publishWeiXinCustomerFeed(const char* text) { callHelper("publishWeiXinCustomerFeed", text); }

void SNSGameHelper_sendWeixinMessageToFriend(const char* text) {
    callHelper("sendWeixinMessageToFriend", orEmpty(text));
}

void SNSGameHelper_shareMessageToWeibo(const char* text) { callHelper("shareMessageToWeibo", orEmpty(text)); }

void SNSGameHelper_getMyWeiXinRedData(int first, int second, int third, ResultCallback done) {
    // The answer comes through queryRedBoxExpireSaveIdCallback, which reads this slot.
    resultSlots().feedCallback8 = std::move(done);
    callHelper("getMyWeiXinRedData", first, second, third);
}

void SNSGameHelper_getFriendWeiXinRedData(const char* text, int value, ResultCallback done) {
    // Read by receiveRedBoxSaveIdCallbackN. Being separate from feedCallback8, it lets both red
    // data requests wait together.
    resultSlots().feedCallback9 = std::move(done);
    callHelper("getFriendWeiXinRedData", text, value);
}

void SNSGameHelper_wixinSendAppLink(const char* title, const char* text, IntCallback done) {
    // Logged by hand because the call below is unlogged; the line is written even when Java lacks
    // the method.
    gamehelper_log(__func__);
    // Checked before registering, because a pending request is ended by its answer. With no Java
    // method to answer, the entry would stay in the registry. In that case the callback is dropped
    // without being called.
    if (helperOffers<void(const char*, const char*, int)>("wixinSendAppLink")) {
        // Only onInt is set, so the answer has to come through processFuncCallback, the entry that
        // reads this member.
        const int id = XRequestCallbackManager::manager().addReqInfo({.onInt = std::move(done)});
        // The id goes last. Java hands it back with the answer, and that is how the entry finds
        // the request again.
        callHelper({"wixinSendAppLink", kUnlogged}, title, text, id);
    }
}

// Kakao

void SNSGameHelper_logoutKakao() { callHelper("logoutKakao"); }
void SNSGameHelper_RegLogoutKakao() { callHelper("RegLogoutKakao"); }
bool SNSGameHelper_isKakaoBlocked() { return callHelper<bool>("isKakaoBlocked"); }
bool SNSGameHelper_isKakaoBlockedInGame() { return callHelper<bool>("isKakaoBlockedInGame"); }
bool SNSGameHelper_isNeedShowKakaoDialog() { return callHelper<bool>("isNeedShowKakaoDialog"); }
bool SNSGameHelper_isKakaoIAPOffer() { return callHelper<bool>("isKakaoIAPOffer"); }
void SNSGameHelper_openKakaoNotice() { callHelper("openKakaoNotice"); }

void SNSGameHelper_inviteKakaoFriend(const char* friendId, bool flag) {
    callHelper("inviteKakaoFriend", friendId, flag);
}

void SNSGameHelper_sendMsgtoKakaoFriend(const char* friendId, const char* text, int kind) {
    callHelper("sendMsgtoKakaoFriend", friendId, text, kind);
}

int SNSGameHelper_getSendMsgInterval(const char* friendId, int kind) {
    return callHelper<int>("getSendMsgInterval", friendId, kind);
}

void SNSGameHelper_showAlertKakao(int tag, const char* title, const char* message, const char* confirm,
                                  const char* cancel) {
    // Java's method is the plain showAlert. For example, 7, "Hi", "", "OK", "" goes out as 7,
    // "Hi", null, "OK", null.
    callHelper("showAlert", tag, nullIfEmpty(title), nullIfEmpty(message), nullIfEmpty(confirm), nullIfEmpty(cancel));
}

}  // namespace quorrix
