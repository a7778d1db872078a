#include "platform/entries/IdleEntries.h"

#include "platform/calls/HelperCall.h"
#include "platform/entries/Entry.h"

namespace quorrix {

extern "C" {

// Entry points that the Java side may call and for which this game has no use. These leave a debug line.

void Java_com_zarvell_apphelper_SNSGameHelper_addGMEmail(JNIEnv*, jclass, jstring, jstring) {
    gamehelper_log(__func__);
}

void Java_com_zarvell_apphelper_SNSGameHelper_setGameDataFB(JNIEnv*, jclass, jstring) { admitEntry(); }
void Java_com_zarvell_apphelper_SNSGameHelper_severToSetMissionByTag(JNIEnv*, jclass) { admitEntry(); }
void Java_com_zarvell_apphelper_SNSGameHelper_addWeekGameRewardNative(JNIEnv*, jclass) { admitEntry(); }
void Java_com_zarvell_apphelper_SNSGameHelper_updateWorldMapUINative(JNIEnv*, jclass) { admitEntry(); }
void Java_com_zarvell_apphelper_SNSGameHelper_processSendLifeCallback(JNIEnv*, jclass) { admitEntry(); }
void Java_com_zarvell_apphelper_SNSGameHelper_processFacebookInviteCallback(JNIEnv*, jclass) { admitEntry(); }
void Java_com_zarvell_apphelper_SNSGameHelper_gameReliveReward(JNIEnv*, jclass) { admitEntry(); }
void Java_com_zarvell_apphelper_SNSGameHelper_videoAdReward(JNIEnv*, jclass) { admitEntry(); }

jstring Java_com_zarvell_apphelper_SNSGameHelper_getUserIconNative(JNIEnv*, jclass) {
    admitEntry();
    return nullptr;
}

// These do nothing at all.

void Java_com_zarvell_apphelper_SNSGameHelper_purchaseAlipayNative(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_updateWorldMapNodeUINative(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_requestFriendDataFromMainScene(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_onGameCenterSignIn(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_onReceivedFrdRequest(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_updateMessageUI(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_updateUnlimitlifDataAndUI(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_updateGooglePlayButtons(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_removeAllKakaoFriend(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_addKakaoFriend(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_postRequestNative(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_alertCallback(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_kakaoLogoutFinished(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_onKakaoInviteSend(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_updateConfigUI(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_onKakaoLogoutSeccess(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_initGame(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_showPurchaseReward(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_getFacebookAllFriendsCompleted(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_getFacebookAppMessageCompleted(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_sendGiftCompleted(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_getFriendsRandkingDataCompleted(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_addSendedFacebookName(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_postNewCrossGameCountChangedNotificationNative(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_queryHelpsOrderCarCallBack(JNIEnv*, jclass) {}
void Java_com_zarvell_apphelper_SNSGameHelper_onWeixinFeedSucceedNative(JNIEnv*, jclass) {}
jstring Java_com_zarvell_apphelper_SNSGameHelper_getUIDNative(JNIEnv*, jclass) { return nullptr; }
jstring Java_com_zarvell_apphelper_SNSGameHelper_getUserNameNative(JNIEnv*, jclass) { return nullptr; }
jstring Java_com_zarvell_apphelper_SNSGameHelper_GetFacebookRankingData(JNIEnv*, jclass) { return nullptr; }
jint Java_com_zarvell_apphelper_SNSGameHelper_getWorldIndexNative(JNIEnv*, jclass) { return 0; }
jint Java_com_zarvell_apphelper_SNSGameHelper_getKakaoInviteCount(JNIEnv*, jclass) { return 0; }
jint Java_com_zarvell_apphelper_SNSGameHelper_getKakaoMessageStampNative(JNIEnv*, jclass) { return 0; }

}  // extern "C"

}  // namespace quorrix
