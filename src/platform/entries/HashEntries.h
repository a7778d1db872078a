#pragma once

#include <jni.h>

namespace quorrix {

extern "C" {

// These share no state, so any thread may call them at any time. A null input counts as empty.

JNIEXPORT jint Java_com_zarvell_snsutils_SNSJNIHelper_testNative(JNIEnv*, jclass);
/// The MD5 digest of the input and a salt.
JNIEXPORT jstring Java_com_zarvell_snsutils_SNSJNIHelper_getHashOfString(JNIEnv* env, jclass, jstring input);
/// The input and another salt, undigested.
JNIEXPORT jstring Java_com_zarvell_snsutils_SNSJNIHelper_getHashOfStringCommon(JNIEnv* env, jclass, jstring input);

}  // extern "C"

}  // namespace quorrix
