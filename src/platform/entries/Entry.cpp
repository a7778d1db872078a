/*
 * Gates and logs the entry points, and turns their JSON strings into dictionaries.
 */
#include "platform/entries/Entry.h"

#include "data/JsonConverter.h"
#include "platform/AppState.h"
#include "platform/calls/HelperCall.h"

namespace quorrix {

bool admitEntry(const char* name) {
    if (gInitialized) gamehelper_log(name);
    return gInitialized;
}

// The converted text is a temporary that lasts until the parser returns.
Ptr<Dictionary> parseJavaJson(JNIEnv* env, jstring json) {
    return JsonConverter::dictionaryFrom(charsOf(jni::toNative(env, json)));
}

}  // namespace quorrix
