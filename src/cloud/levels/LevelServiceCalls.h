#pragma once

#include <jni.h>

#include "engine/base/OptionalText.h"

// The calls into the Java side's level service, and its one call back.

namespace quorrix {

void BubbleServiceHelper_startLoadLevels();
int BubbleServiceHelper_getLevelCount(int type);
bool BubbleServiceHelper_hasUnsupportLevels();
OptionalText BubbleServiceHelper_getLevelImagePath(int index);
OptionalText BubbleServiceHelper_getLevelAtIndex(int index, int type);
void BubbleServiceHelper_sendLevelStats(const char* text);
void BubbleServiceHelper_sendEpisodeStats(const char* text);

/// A local reference to the service object that the caller deletes, or null.
jobject initBubbleServiceHelper();
void bubbleserver_log(const char* line);

/// May be called on any thread, and before the initialisation.
extern "C" JNIEXPORT void Java_com_zarvell_snsutils_BubbleServiceHelper_onLoadLevelComplete(JNIEnv*, jclass);

}  // namespace quorrix
