/*
 * Declares the entry points that Java can call without any effect on the game. They come in two
 * groups: those that may log their name, and those that do nothing and return null or 0 where a
 * result is due. Java needs only the exported symbols, which come from the definitions in
 * IdleEntries.cpp. As that source does not include this header, the compiler does not compare the
 * two, and a changed signature has to be carried over by hand.
 */
#pragma once

#include <jni.h>

namespace quorrix {

extern "C" {

// Entry points that the Java side may call and for which this game has no use. These leave a debug line.

JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addGMEmail(JNIEnv*, jclass, jstring, jstring);
// This and the entries down to `getUserIconNative` log only once the application is initialised,
// whereas `addGMEmail` logs at any time.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_setGameDataFB(JNIEnv*, jclass, jstring);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_severToSetMissionByTag(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addWeekGameRewardNative(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateWorldMapUINative(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processSendLifeCallback(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processFacebookInviteCallback(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_gameReliveReward(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_videoAdReward(JNIEnv*, jclass);
// The result is null in every case, so the Java caller has to cope with having no icon.
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getUserIconNative(JNIEnv*, jclass);

// These do nothing at all.

JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_purchaseAlipayNative(JNIEnv*, jclass);
// To give one of these a use, change its body and keep its name: the name is what binds it to the
// Java method. If it gains parameters, the Java declaration must gain the same ones in the same
// order.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateWorldMapNodeUINative(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_requestFriendDataFromMainScene(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onGameCenterSignIn(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onReceivedFrdRequest(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateMessageUI(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateUnlimitlifDataAndUI(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateGooglePlayButtons(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_removeAllKakaoFriend(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addKakaoFriend(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_postRequestNative(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_alertCallback(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_kakaoLogoutFinished(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onKakaoInviteSend(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateConfigUI(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onKakaoLogoutSeccess(JNIEnv*, jclass);
// Starts nothing, despite being callable like the rest; the initialisation flag is not touched.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_initGame(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_showPurchaseReward(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getFacebookAllFriendsCompleted(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getFacebookAppMessageCompleted(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_sendGiftCompleted(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getFriendsRandkingDataCompleted(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addSendedFacebookName(JNIEnv*, jclass);
// The longest name of the group still has to match letter for letter, because the lookup knows no
// abbreviation.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_postNewCrossGameCountChangedNotificationNative(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_queryHelpsOrderCarCallBack(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onWeixinFeedSucceedNative(JNIEnv*, jclass);
// These three return null, so Java must test the result before using it as a String.
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getUIDNative(JNIEnv*, jclass);
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getUserNameNative(JNIEnv*, jclass);
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_GetFacebookRankingData(JNIEnv*, jclass);
// These three return 0, which a caller cannot tell from a real index or count of 0.
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getWorldIndexNative(JNIEnv*, jclass);
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getKakaoInviteCount(JNIEnv*, jclass);
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getKakaoMessageStampNative(JNIEnv*, jclass);

}  // extern "C"

}  // namespace quorrix
