#pragma once

#include <jni.h>

namespace quorrix {

extern "C" {

// Facebook

/// Heard only while the scene that started the login is still running.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onFacebookLoginFinished(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onFacebookGetFrds(JNIEnv* env, jclass, jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onFacebookGetInviteFrds(JNIEnv* env, jclass, jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage(JNIEnv* env, jclass, jstring id, jstring uid,
                                                                     jstring data, jstring message, jstring name);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_clearFBMessage(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_WeeklyBonusTimes(JNIEnv*, jclass, jint count);

// The cloud save. All but the first act before the initialisation too.

JNIEXPORT jstring Java_com_zarvell_apphelper_SNSGameHelper_getSerialNumberOfSaveFile(JNIEnv* env, jclass);
JNIEXPORT jint Java_com_zarvell_apphelper_SNSGameHelper_getUserDocumentSaveId(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_bindSNSIdNative(JNIEnv* env, jclass, jstring uuid,
                                                                        jstring userName);
/// Button 1 is the alert's first button and 0 its second. A null input is no answer.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_alertCallBackNative(JNIEnv* env, jclass, jint button,
                                                                            jstring input);

}  // extern "C"

}  // namespace quorrix
