/*
 * Declares the calls to Facebook, WeChat, Weibo and Kakao through the Java helper, together with
 * the scene noted at a Facebook login. That scene is an inline variable, so the files that include
 * this header share one object, and connectToFacebook sets it. Functions with a callback answer
 * later; those with a return value answer at once.
 */
#pragma once

#include "engine/base/Ref.h"
#include "platform/Callbacks.h"

namespace quorrix {

/// The scene that was running when the last Facebook login began; only it hears of the result.
inline Weak<Ref> currentSenceWhenLoginFacebook;

// Facebook

void SNSGameHelper_connectToFacebook();
// Leaves currentSenceWhenLoginFacebook as it is, so the scene of the last login stays noted after
// a logout.
void SNSGameHelper_disconnectFacebook();
bool SNSGameHelper_isFacebookLoggedIn();
bool SNSGameHelper_ifGotFacebookConnectPrize();
OptionalText SNSGameHelper_getFacebookUsername();
OptionalText SNSGameHelper_getFacebookUid();
// The result may hold no text, so test it before use.
OptionalText SNSGameHelper_getFacebookIcon(const char* uid);
void SNSGameHelper_loadFacebookIconByUid(const char* uid);
OptionalText SNSGameHelper_getFBNameWithId(const char* uid);
int SNSGameHelper_facebookFrdCount();
void SNSGameHelper_getFacebookAllFriends();
void SNSGameHelper_inviteFacebookFriends();
void SNSGameHelper_fbInvite();
// Passes uids on without a null check, unlike sendLifeToFriend and sendGifts.
void SNSGameHelper_fbInviteById(const char* uids);
void SNSGameHelper_fblike();
void SNSGameHelper_fbAskForLife();
// Does nothing when uids is null.
void SNSGameHelper_sendLifeToFriend(int requestId, const char* uids);
void SNSGameHelper_livesRefillNote(int seconds);
// Both texts are needed: a null in either one means that no request is made.
void SNSGameHelper_askForGift(const char* uids, const char* gift);
void SNSGameHelper_sendGifts(const char* uids);
bool SNSGameHelper_getFacebookMessages(bool refresh);
void SNSGameHelper_getFacebookAppMessage();
void SNSGameHelper_addFBMsgCheckTimes(const char* uid, const char* kind);
void SNSGameHelper_deleteAppRequest(const char* messageId);
void SNSGameHelper_publishFeed(const char* json);
void SNSGameHelper_publicFBDailyBonus(const char* booster, int kind, int amount);
void SNSGameHelper_publicFBPassLevel(const char* first, const char* second, int value);
void SNSGameHelper_publishInviteCodeFeedToFacebook(const char* code);
void SNSGameHelper_updateRankingData();
void SNSGameHelper_getFriendsRandkingData(const char* board);

// WeChat and Weibo

void SNSGameHelper_weixinLogin();
bool SNSGameHelper_weixinisLogin();
bool SNSGameHelper_isWeixinConnected();
void SNSGameHelper_weixinOpen();
void SNSGameHelper_weixinAddFriend();
void SNSGameHelper_weixinInviteFriends();
int SNSGameHelper_getWeixinInviteCount();
void SNSGameHelper_weixinUnlimitLife();
void SNSGameHelper_weixinPublishNote();
void SNSGameHelper_weixinPublishNoteFeed(const char* text);
int SNSGameHelper_getWeixinPublishNoteStatus();
void SNSGameHelper_weixinPublishUuid(const char* first, const char* second);
void SNSGameHelper_publishFeedToFriendCircle();
void SNSGameHelper_publishWeiXinCustomerFeed(const char* text);
// A null text is replaced through orEmpty here, while publishWeiXinCustomerFeed passes its text on
// unchanged.
void SNSGameHelper_sendWeixinMessageToFriend(const char* text);
void SNSGameHelper_shareMessageToWeibo(const char* text);
// The callback waits in a single slot, so asking again before the answer arrives means that the
// first callback is never told. It must also cope with a null dictionary, which stands for an
// answer that did not parse.
void SNSGameHelper_getMyWeiXinRedData(int first, int second, int third, ResultCallback done);
// Waits in a different slot from getMyWeiXinRedData, so the two requests do not disturb each
// other.
void SNSGameHelper_getFriendWeiXinRedData(const char* text, int value, ResultCallback done);
/// Registers `done` as a pending request once the Java method is known to exist.
void SNSGameHelper_wixinSendAppLink(const char* title, const char* text, IntCallback done);

// Kakao

void SNSGameHelper_logoutKakao();
void SNSGameHelper_RegLogoutKakao();
bool SNSGameHelper_isKakaoBlocked();
bool SNSGameHelper_isKakaoBlockedInGame();
bool SNSGameHelper_isNeedShowKakaoDialog();
bool SNSGameHelper_isKakaoIAPOffer();
void SNSGameHelper_openKakaoNotice();
void SNSGameHelper_inviteKakaoFriend(const char* friendId, bool flag);
void SNSGameHelper_sendMsgtoKakaoFriend(const char* friendId, const char* text, int kind);
/// The time from which a friend may be sent the next message of this kind.
int SNSGameHelper_getSendMsgInterval(const char* friendId, int kind);
/// Empty texts reach the Java side as null.
void SNSGameHelper_showAlertKakao(int tag, const char* title, const char* message, const char* confirm,
                                  const char* cancel);

}  // namespace quorrix
