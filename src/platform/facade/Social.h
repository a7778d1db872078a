/*
 * Declares the social side of the game: Facebook, WeChat, Weibo and Kakao calls, followed by a
 * group that hides which network is used. Functions that return a value answer at once, and the
 * ones with a ResultCallback or IntCallback hand it on for a later answer. In the last group a
 * return value of true or 1 is no proof that anything was completed.
 */
#pragma once

#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// Facebook

bool SNSFunction_isFacebookConnected();
void SNSFunction_connectFacebookAndInvite();
void SNSFunction_disconnectFacebook();
bool SNSFunction_ifGotFacebookConnectPrize();
// The three Facebook texts are optional, so each needs a test for a missing value.
OptionalText SNSFunction_getFacebookUsername();
OptionalText SNSFunction_getFacebookUid();
OptionalText SNSFunction_getFacebookIcon(const char* uid);
void SNSFunction_loadFacebookIconByUid(const char* uid);
void SNSFunction_FBLike();
void SNSFunction_FBCustomEvent(const std::string& event);
void SNSFunction_sendFacebookFeed();
void SNSFunction_shareByAirDrop(int value);
void SNSFunction_publishInviteCodeFeedToFacebook(const std::string& code);
// One callback is remembered at a time; a later feed replaces that of an earlier one.
void SNSFunction_publishFacebookFeed(const std::string& name, const std::string& description,
                                     const std::string& picture, IntCallback done);

// WeChat, Weibo and Kakao

bool SNSFunction_isWeixinInstalled();
bool SNSFunction_isWeixinConnected();
void SNSFunction_weixinOpen();
void SNSFunction_weixinAddFriend();
void SNSFunction_weixinInviteFriends();
int SNSFunction_getWeixinInviteCount();
void SNSFunction_weixinUnlimitLife();
void SNSFunction_weixinPublishNote();
void SNSFunction_weixinPublishNoteFeed(const std::string& text);
int SNSFunction_getWeixinPublishNoteStatus();
void SNSFunction_weixinPublishUuid(const std::string& first, const std::string& second);
void SNSFunction_weixinPublishInvoteCodeTFriendCricle(const std::string& code);
void SNSFunction_sendWeixinMessageToFriend(const std::string& text);
void SNSFunction_getMyWeiXinRedData(int first, int second, int third, ResultCallback done);
void SNSFunction_getFriendWeiXinRedData(const char* text, int value, ResultCallback done);
void SNSFunction_shareMessageToWeibo(const std::string& text);
void SNSFunction_openKakaoNotice();

// The player's chosen network; WeChat is the only one that these reach

const char* SNSFunction_getSNSTypeByIndex(int index);
// Does not follow SNSFunction_setCurrentThirdPlatform: the result stays 1.
int SNSFunction_currentThirdPlatform();
void SNSFunction_setCurrentThirdPlatform(int type);
std::string SNSFunction_getThirdPlatformName();
// Reports the WeChat login, whichever type was set.
bool SNSFunction_isLoginThirdPlatform();
int SNSFunction_logoutThirdPlatform();
/// `done` is never called.
bool SNSFunction_loginThirdPlatform(const IntCallback& done, int type);
// Three arguments share a link through WeChat; adding an image picks the overload below, which
// behaves differently.
bool SNSFunction_shareToThirdPlatform(const char* title, const char* text, IntCallback done);
/// Shares nothing and never calls `done`.
int SNSFunction_shareToThirdPlatform(const char* title, const char* text, const char* image, const IntCallback& done);

}  // namespace quorrix
