#pragma once

#include <jni.h>

#include "engine/base/Ref.h"
#include "engine/base/Values.h"
#include "engine/jni/JniHelper.h"
#include "platform/Callbacks.h"

// What the native entry points share. The Java side calls all of them on the frame thread.

namespace quorrix {

/// The gate of most entry points: false until the application is initialised. Past it, the entry's name is logged.
bool admitEntry(const char* name = __builtin_FUNCTION());

/// Null unless the string holds a JSON object.
Ptr<Dictionary> parseJavaJson(JNIEnv* env, jstring json);

}  // namespace quorrix
