/*
 * Carries the level service's calls over JNI to the Java side and receives its one callback.
 * Outgoing calls pass through callService, which logs first and then calls the Java method by
 * name. The callback goes the other way, into LevelService.
 */
#include "cloud/levels/LevelServiceCalls.h"

#include "cloud/levels/LevelService.h"
#include "engine/base/Log.h"
#include "engine/jni/JavaCall.h"
#include "engine/jni/JniHelper.h"
#include "platform/calls/HelperCall.h"

namespace quorrix {
namespace {

// The class path appears both as the class and as the accessor's return type, so the two must
// change together.
constexpr JavaService kLevelService{"com/zarvell/snsutils/BubbleServiceHelper", "getBubbleServiceHelper",
                                    "()Lcom/zarvell/snsutils/BubbleServiceHelper;"};

// Result comes first so that a caller can name it while the argument types are deduced. Those
// types should match the Java method's parameters.
template <class Result = void, class... Arguments>
Result callService(HelperMethod method, Arguments... arguments) {
    bubbleserver_log(method.logLine);
    return callJava<Result>(kLevelService, method.name, arguments...);
}

}  // namespace

void BubbleServiceHelper_startLoadLevels() { callService("startSyncWithServer"); }
int BubbleServiceHelper_getLevelCount(int type) { return callService<int>({"getLevelCount", kUnlogged}, type); }
bool BubbleServiceHelper_hasUnsupportLevels() { return callService<bool>("hasUnsupportLevels"); }
void BubbleServiceHelper_sendLevelStats(const char* text) { callService("reportToStatLevel", text); }
void BubbleServiceHelper_sendEpisodeStats(const char* text) { callService("reportToStatUnlockEpisode", text); }

OptionalText BubbleServiceHelper_getLevelImagePath(int index) {
    return callService<OptionalText>("getLevelImagePath", index);
}

OptionalText BubbleServiceHelper_getLevelAtIndex(int index, int type) {
    OptionalText description = callService<OptionalText>("getLevelStringAtIndex", index, type);
    // The absence is only logged here. The empty result still goes back, and the caller turns it
    // into null without caching it.
    if (!description) logBridgeRemark(concat("Level Can't be null in ", index, "."));
    return description;
}

jobject initBubbleServiceHelper() {
    JNIEnv* env = jni::environment();
    return env ? jni::findService(env, kLevelService) : nullptr;
}

void bubbleserver_log(const char* line) {
    // A null line is accepted and writes nothing.
    if (line != nullptr && log::wantsDebug()) log::write(log::Priority::Debug, "BubbleService", line);
}

// The name spells out the package, class and method, which is how JNI looks up a native method, so
// it has to follow any renaming on the Java side.
void Java_com_zarvell_snsutils_BubbleServiceHelper_onLoadLevelComplete(JNIEnv*, jclass) {
    bubbleserver_log(__func__);
    BubbleServiceFunction_onLoadLevelComplete();
}

}  // namespace quorrix
