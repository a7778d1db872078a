/*
 * Writes the bridge's two kinds of debug line and looks up the Java helper object.
 */
#include "platform/calls/HelperCall.h"

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

namespace quorrix {

void gamehelper_log(const char* line) {
    if (line != nullptr && log::wantsDebug()) log::write(log::Priority::Debug, "CPlusGameHelper", line);
}

void logBridgeRemark(std::string_view line) {
    if (log::wantsDebug()) log::write(log::Priority::Debug, "NDKDebug", line);
}

bool helperExists() { return JavaGateway::current().exists(kGameHelper); }

void initGameHelper() { helperExists(); }

void initGameData() {}

// With no JNI environment at hand, the lookup is skipped and the answer is null.
jobject getGameHelper() {
    JNIEnv* env = jni::environment();
    return env ? jni::findService(env, kGameHelper) : nullptr;
}

}  // namespace quorrix
