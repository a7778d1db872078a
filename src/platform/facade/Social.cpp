/*
 * Connects the game to Facebook, WeChat, Weibo and Kakao by passing calls on to the SNSGameHelper_
 * functions, with strings turned into C pointers on the way. Publishing a Facebook feed is the
 * exception: it goes through the shared OBJCHelper object, which remembers the callback. The last
 * group offers network-neutral names for login and sharing, but its working paths lead to WeChat,
 * and several of its answers are constants.
 */
#include "platform/facade/Social.h"

#include <utility>

#include "platform/OBJCHelper.h"
#include "platform/calls/AnalyticsCalls.h"
#include "platform/calls/SocialCalls.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {

// Facebook

bool SNSFunction_isFacebookConnected() { return SNSGameHelper_isFacebookLoggedIn(); }
void SNSFunction_connectFacebookAndInvite() { SNSGameHelper_inviteFacebookFriends(); }
void SNSFunction_disconnectFacebook() { SNSGameHelper_disconnectFacebook(); }
bool SNSFunction_ifGotFacebookConnectPrize() { return SNSGameHelper_ifGotFacebookConnectPrize(); }
OptionalText SNSFunction_getFacebookUsername() { return SNSGameHelper_getFacebookUsername(); }
OptionalText SNSFunction_getFacebookUid() { return SNSGameHelper_getFacebookUid(); }
OptionalText SNSFunction_getFacebookIcon(const char* uid) { return SNSGameHelper_getFacebookIcon(uid); }
void SNSFunction_loadFacebookIconByUid(const char* uid) { SNSGameHelper_loadFacebookIconByUid(uid); }
void SNSFunction_FBLike() { SNSGameHelper_fblike(); }
void SNSFunction_FBCustomEvent(const std::string& event) { SNSGameHelper_facebookLogEvent(event.c_str()); }
void SNSFunction_sendFacebookFeed() { SNSGameHelper_inviteFacebookFriends(); }
void SNSFunction_shareByAirDrop(int value) { SNSGameHelper_publicFBPassLevel("", "", value); }

void SNSFunction_publishInviteCodeFeedToFacebook(const std::string& code) {
    SNSGameHelper_publishInviteCodeFeedToFacebook(code.c_str());
}

void SNSFunction_publishFacebookFeed(const std::string& name, const std::string& description,
                                     const std::string& picture, IntCallback done) {
    // OBJCHelper has one slot for this callback, so a second feed published before the first is
    // answered takes over that slot.
    OBJCHelper::helper()->publishFacebookFeed(name, description, picture, std::move(done));
}

// WeChat, Weibo and Kakao

bool SNSFunction_isWeixinInstalled() { return true; }
// Asks for the live state, unlike the installed check above, which is a constant.
bool SNSFunction_isWeixinConnected() { return SNSGameHelper_isWeixinConnected(); }
void SNSFunction_weixinOpen() { SNSGameHelper_weixinOpen(); }
void SNSFunction_weixinAddFriend() { SNSGameHelper_weixinAddFriend(); }
void SNSFunction_weixinInviteFriends() { SNSGameHelper_weixinInviteFriends(); }
int SNSFunction_getWeixinInviteCount() { return SNSGameHelper_getWeixinInviteCount(); }
void SNSFunction_weixinUnlimitLife() { SNSGameHelper_weixinUnlimitLife(); }
void SNSFunction_weixinPublishNote() { SNSGameHelper_weixinPublishNote(); }
void SNSFunction_weixinPublishNoteFeed(const std::string& text) { SNSGameHelper_weixinPublishNoteFeed(text.c_str()); }
int SNSFunction_getWeixinPublishNoteStatus() { return SNSGameHelper_getWeixinPublishNoteStatus(); }

void SNSFunction_weixinPublishUuid(const std::string& first, const std::string& second) {
    // The two texts stay separate arguments and keep their order.
    SNSGameHelper_weixinPublishUuid(first.c_str(), second.c_str());
}

void SNSFunction_weixinPublishInvoteCodeTFriendCricle(const std::string& /*code*/) {}

void SNSFunction_sendWeixinMessageToFriend(const std::string& text) {
    SNSGameHelper_sendWeixinMessageToFriend(text.c_str());
}

void SNSFunction_getMyWeiXinRedData(int first, int second, int third, ResultCallback done) {
    SNSGameHelper_getMyWeiXinRedData(first, second, third, std::move(done));
}

void SNSFunction_getFriendWeiXinRedData(const char* text, int value, ResultCallback done) {
    SNSGameHelper_getFriendWeiXinRedData(text, value, std::move(done));
}

void SNSFunction_shareMessageToWeibo(const std::string& text) { SNSGameHelper_shareMessageToWeibo(text.c_str()); }
void SNSFunction_openKakaoNotice() { SNSGameHelper_openKakaoNotice(); }

// The player's chosen network; WeChat is the only one that these reach

const char* SNSFunction_getSNSTypeByIndex(int index) {
    constexpr int kQq = 2;
    constexpr int kWeibo = 3;
    // Index 2 gives "qq" and 3 gives "weibo"; 1, 0, -1 or 9 all fall to "weixin", so the result is
    // never null. The texts are literals, which the caller must not free.
    switch (index) {
    case kQq: return "qq";
    case kWeibo: return "weibo";
    default: return "weixin";
    }
}

// The constant matches the default branch above: index 1 gives "weixin". A type stored by the
// setter below does not alter it.
int SNSFunction_currentThirdPlatform() { return 1; }
// Writes the preference only; no other function in this group reads it back.
void SNSFunction_setCurrentThirdPlatform(int type) { SNSGameHelper_setNSDefaultInt("kThirdPlatformType", type); }
std::string SNSFunction_getThirdPlatformName() { return {}; }
bool SNSFunction_isLoginThirdPlatform() { return SNSGameHelper_weixinisLogin(); }
int SNSFunction_logoutThirdPlatform() { return 1; }

// True means that the login was started, not that it succeeded; SNSFunction_isLoginThirdPlatform
// reports the state afterwards.
bool SNSFunction_loginThirdPlatform(const IntCallback& /*done*/, int /*type*/) {
    SNSGameHelper_weixinLogin();
    return true;
}

// The return value is true whatever becomes of the share, so `done` is the only way for an outcome
// to reach the caller.
bool SNSFunction_shareToThirdPlatform(const char* title, const char* text, IntCallback done) {
    SNSGameHelper_wixinSendAppLink(title, text, std::move(done));
    return true;
}

// The extra `image` argument selects this overload, which answers with the int 1 and not with a
// bool.
int SNSFunction_shareToThirdPlatform(const char* /*title*/, const char* /*text*/, const char* /*image*/,
                                     const IntCallback& /*done*/) {
    return 1;
}

}  // namespace quorrix
