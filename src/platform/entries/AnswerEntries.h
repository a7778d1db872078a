/*
 * Receives the answers that Java hands back for requests the game has made. One group names the
 * request by an id and differs in the payload it carries; the other takes no id, so the entry that
 * is called tells which request is answered, mostly with a status and a JSON text. Java finds
 * these functions by exported name, built from package, class and method, and `extern "C"` keeps
 * that name unmangled. The second parameter is a `jclass` because the Java methods are static.
 */
#pragma once

#include <jni.h>

namespace quorrix {

extern "C" {

// Answers by request id. Whatever its shape, an answer ends the request.

JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallback(JNIEnv*, jclass, jint id, jint value);
// The suffix in the name tells the answer shapes apart. With C linkage the parameter types are no
// part of the symbol, so two functions here could not share one name. `text` is a local reference
// that ends when the call returns; whatever must outlive the call has to be copied.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackString(JNIEnv* env, jclass, jint id,
                                                                                  jstring text);
// The Java declaration has to list int, int, String in this order. The symbol says nothing about
// types, so a mismatch would still link and would misread the arguments at run time.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackISS(JNIEnv* env, jclass, jint id, jint value,
                                                                               jstring json);
// Takes the same parameters as `processFuncCallbackISS`. Only the name separates the two, so the
// compiler would not notice if their uses were exchanged.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackIIV(JNIEnv* env, jclass, jint id, jint value,
                                                                               jstring json);
/// Answers a request of `OBJCHelper`, which counts its ids apart from the registry's.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_processCallbackFunc0(JNIEnv*, jclass, jint id);
// Two integers precede the text, and neither is named as an id. As both are `jint`, their order is
// a matter of agreement with the Java caller.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_onRequestFinishedNative(JNIEnv* env, jclass, jint first,
                                                                                jint second, jstring text);

// Answers into the result slots

JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_gameFeedCallBack(JNIEnv*, jclass, jint status);
// The spelling is part of the contract with Java. Changed on one side only, it still builds, and
// the call then throws `UnsatisfiedLinkError`.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_sendEmailReslut(JNIEnv*, jclass, jint first, jint second);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_nimGameFeedCallBack(JNIEnv* env, jclass, jint status,
                                                                            jstring text);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_nimQueryFeedbackHttpCallBack(JNIEnv* env, jclass, jint status,
                                                                                     jstring text);
// The payload is one Java string holding the whole JSON. JNI allows it to be null, which has to be
// ruled out before its characters are read.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_queryFeedbackCallback(JNIEnv* env, jclass, jint status,
                                                                              jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getActivityListCallback(JNIEnv* env, jclass, jint status,
                                                                                jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_getSystemMessageCallback(JNIEnv* env, jclass, jint status,
                                                                                 jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_querySmashRewardsCallback(JNIEnv* env, jclass, jint status,
                                                                                  jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_syncSmashRewardCallback(JNIEnv* env, jclass, jint status,
                                                                                jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_queryRedBoxExpireSaveIdCallback(JNIEnv* env, jclass,
                                                                                        jint status, jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_receiveRedBoxSaveIdCallbackN(JNIEnv* env, jclass, jint status,
                                                                                     jstring json);
// Written with a capital B, unlike `receiveRedBoxSaveIdCallbackN` above. The lookup is
// case-sensitive, so the two spellings cannot be unified here alone.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_requestHelpOrderCarCallBack(JNIEnv* env, jclass, jint status,
                                                                                    jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_helpOrderCarCarCallBack(JNIEnv* env, jclass, jint status,
                                                                                jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_syncGGLRewardCallback(JNIEnv* env, jclass, jint status,
                                                                              jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_queryGGLListCallback(JNIEnv* env, jclass, jint status,
                                                                             jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_queryGroupPurchaseListCallback(JNIEnv* env, jclass, jint status,
                                                                                       jstring json);
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_buyGroupPruchaseItemCallback(JNIEnv* env, jclass, jint status,
                                                                                     jstring json);
/// Acts before the initialisation too. A code that is not one of this game's reaches nobody.
JNIEXPORT void Java_com_zarvell_apphelper_SNSGameHelper_zbarCallBack(JNIEnv* env, jclass, jstring scanned);

}  // extern "C"

}  // namespace quorrix
