#include "platform/entries/HashEntries.h"

#include <string>

#include "BuildSettings.h"
#include "cloud/coders/Md5.h"
#include "engine/jni/JniHelper.h"

namespace quorrix {

extern "C" {

// These share no state, so any thread may call them at any time. A null input counts as empty.

jint Java_com_zarvell_snsutils_SNSJNIHelper_testNative(JNIEnv*, jclass) { return 1; }

jstring Java_com_zarvell_snsutils_SNSJNIHelper_getHashOfString(JNIEnv* env, jclass, jstring input) {
    return jni::toJava(env, md5Hex(jni::toNative(env, input).value_or("") + settings::kHashSalt).c_str());
}

jstring Java_com_zarvell_snsutils_SNSJNIHelper_getHashOfStringCommon(JNIEnv* env, jclass, jstring input) {
    return jni::toJava(env, (jni::toNative(env, input).value_or("") + settings::kCommonSalt).c_str());
}

}  // extern "C"

}  // namespace quorrix
