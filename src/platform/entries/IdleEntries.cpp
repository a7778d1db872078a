/*
 * Gives Java something to call for features this game lacks, so that those calls succeed instead
 * of throwing `UnsatisfiedLinkError`. The first group at most logs its name and the second has
 * empty bodies; where a result is due, it is null or 0. No argument is read and no game state
 * changes. The header of the same name is not included here, so `JNIEXPORT` and `extern "C"` have
 * to stand on these definitions themselves.
 */
#include <jni.h>

#include "platform/calls/HelperCall.h"
#include "platform/entries/Entry.h"

namespace quorrix {

extern "C" {

// Entry points that the Java side may call and for which this game has no use. These leave a debug line.

JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addGMEmail(JNIEnv*, jclass, jstring, jstring) {
    // Logs directly, without the gate, so this line appears before initialisation too. Neither
    // string is read.
    gamehelper_log(__func__);
}

// From here to `getUserIconNative`, `admitEntry` is called for its log line alone and its result
// is dropped. Before initialisation these entries therefore leave no trace. The string is ignored,
// so unlike `setGameData` this entry leaves the save as it was.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_setGameDataFB(JNIEnv*, jclass, jstring) { admitEntry(); }
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_severToSetMissionByTag(JNIEnv*, jclass) { admitEntry(); }
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addWeekGameRewardNative(JNIEnv*, jclass) { admitEntry(); }
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateWorldMapUINative(JNIEnv*, jclass) { admitEntry(); }
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processSendLifeCallback(JNIEnv*, jclass) { admitEntry(); }
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processFacebookInviteCallback(JNIEnv*, jclass) { admitEntry(); }
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_gameReliveReward(JNIEnv*, jclass) { admitEntry(); }
// Grants nothing. Code that should hand out a reward has to go through an entry that acts, such as
// `addGameResourceNative`.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_videoAdReward(JNIEnv*, jclass) { admitEntry(); }

JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getUserIconNative(JNIEnv*, jclass) {
    // The result does not decide anything: Java receives null before and after initialisation.
    admitEntry();
    return nullptr;
}

// These do nothing at all.

JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_purchaseAlipayNative(JNIEnv*, jclass) {}
// Without `admitEntry` there is no log line, so a call to one of these cannot be seen in the log.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateWorldMapNodeUINative(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_requestFriendDataFromMainScene(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onGameCenterSignIn(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onReceivedFrdRequest(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateMessageUI(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateUnlimitlifDataAndUI(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateGooglePlayButtons(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_removeAllKakaoFriend(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addKakaoFriend(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_postRequestNative(JNIEnv*, jclass) {}
// Not to be confused with `alertCallBackNative`, which passes the pressed button and the input on
// to `UserDocumentManager`.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_alertCallback(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_kakaoLogoutFinished(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onKakaoInviteSend(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_updateConfigUI(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onKakaoLogoutSeccess(JNIEnv*, jclass) {}
// Does not set `gInitialized`, so calling it opens no gate for the other entries.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_initGame(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_showPurchaseReward(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getFacebookAllFriendsCompleted(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getFacebookAppMessageCompleted(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_sendGiftCompleted(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getFriendsRandkingDataCompleted(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addSendedFacebookName(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_postNewCrossGameCountChangedNotificationNative(JNIEnv*,
                                                                                                       jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_queryHelpsOrderCarCallBack(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onWeixinFeedSucceedNative(JNIEnv*, jclass) {}
// Null is a valid `jstring` result and arrives in Java as a null String, not as an empty one.
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getUIDNative(JNIEnv*, jclass) { return nullptr; }
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getUserNameNative(JNIEnv*, jclass) { return nullptr; }
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_GetFacebookRankingData(JNIEnv*, jclass) { return nullptr; }
// A constant, whatever world is in play. `getGameLevel` is the entry that reads the current
// selection.
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getWorldIndexNative(JNIEnv*, jclass) { return 0; }
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getKakaoInviteCount(JNIEnv*, jclass) { return 0; }
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getKakaoMessageStampNative(JNIEnv*, jclass) { return 0; }

}  // extern "C"

}  // namespace quorrix
