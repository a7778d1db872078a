#pragma once

#include <jni.h>

namespace quorrix {

extern "C" {

// The save

/// Acts before the initialisation too. A null text, like any that is no JSON object, gives the default save.
JNIEXPORT jboolean Java_com_zarvell_apphelper_SNSGameHelper_setGameData(JNIEnv* env, jclass, jstring text);
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getGameData(JNIEnv* env, jclass);

// Resources and purchases

JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_addGameResourceNative(JNIEnv*, jclass, jint type, jint amount);
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getGameResourceNative(JNIEnv*, jclass, jint type);
/// The global number of the level in play.
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getGameLevel(JNIEnv*, jclass);
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_setGoldsAmount(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_purchaseSucceedNative(JNIEnv* env, jclass, jstring text);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onBuyIapItemCompleted(JNIEnv* env, jclass, jstring item);
/// 1 when the wheel paid out.
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_showIapWheel(JNIEnv*, jclass, jint amount);
JNIEXPORT jboolean Java_com_zarvell_apphelper_SNSGameHelper_isIapWheelShown(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getAvertConfig(JNIEnv*, jclass);

// The app's life and the device

JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_setLoadingDoneNative(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_pauseGame(JNIEnv*, jclass, jboolean pause);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onDestroyNative(JNIEnv*, jclass);
JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getResolutionDirNative(JNIEnv* env, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onPhoneShaked(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onPhoneUpdateLocation(JNIEnv*, jclass, jdouble latitude,
                                                                              jdouble longitude);

}  // extern "C"

}  // namespace quorrix
