#pragma once

#include <jni.h>

// The native half of the Java class com.zarvell.host.Engine, where each method has its contract.

namespace quorrix {

extern "C" {

JNIEXPORT jboolean Java_com_zarvell_host_Engine_launch(JNIEnv* env, jclass, jstring content, jstring data);
JNIEXPORT jboolean Java_com_zarvell_host_Engine_step(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_host_Engine_finish(JNIEnv*, jclass);
JNIEXPORT void Java_com_zarvell_host_Engine_showNotice(JNIEnv* env, jclass, jstring text);
JNIEXPORT void Java_com_zarvell_host_Engine_showMessageBox(JNIEnv* env, jclass, jstring title, jstring text,
                                                           jobjectArray buttons, jboolean withField, jobject answer);
JNIEXPORT jboolean Java_com_zarvell_host_Engine_setClipboard(JNIEnv* env, jclass, jstring text);
JNIEXPORT jstring Java_com_zarvell_host_Engine_getClipboard(JNIEnv* env, jclass);

}  // extern "C"

}  // namespace quorrix
