/*
 * Drives calls from C++ into Java on a live Java machine and checks what surrounds a call: the
 * defaults when something is missing or throws, the release of references, odd texts, native
 * threads and the level service. `run` starts a Java method and hands back its text. `Recorder`
 * keeps its state on the Java side, so it is installed before the calls and asked for its totals
 * after them.
 */
#include <thread>

#include "JavaMachine.h"
#include "cloud/levels/LevelServiceCalls.h"
#include "engine/jni/JavaCall.h"
#include "platform/calls/CommerceCalls.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/calls/HelperCall.h"
#include "platform/calls/StorageCalls.h"
#include "support/LogCapture.h"

namespace quorrix::test {
namespace {

using CallFrameTest = JavaMachine;

// Expects the fallback of each result type: false, 0 and no text, but -1 for the package type.
void expectDefaults() {
    EXPECT_FALSE(SNSGameHelper_hasBanner());
    EXPECT_EQ(SNSGameHelper_getConfigInt("key"), 0);
    EXPECT_EQ(SNSGameHelper_getPackageType(), -1);
    EXPECT_EQ(SNSGameHelper_httpParametersEncode("the secret", "{}"), std::nullopt);
    SNSGameHelper_showBanner();
}

TEST_F(CallFrameTest, WhatIsMissingOrThrowsGivesTheDefaultAndHarmsNoLaterCall) {
    const LogCapture log;
    expectDefaults();
    EXPECT_EQ(getGameHelper(), nullptr);

    run("Recorder", "install");
    EXPECT_EQ(callJava<int>({"com/zarvell/Missing", "get", "()Lcom/zarvell/Missing;"}, "getPackageType"), 0);
    EXPECT_EQ(callJava<int>({kGameHelper.classPath, "missing", kGameHelper.accessorSignature}, "getPackageType"), 0);
    EXPECT_EQ(callHelper<int>("missing"), 0);
    EXPECT_EQ(callHelper<int>("hasBanner"), 0) << "another signature is another method";
    // After four failed lookups a good call still answers, which a Java exception left pending
    // would prevent.
    EXPECT_TRUE(SNSGameHelper_hasBanner());

    run("Recorder", "throwFromNowOn");
    expectDefaults();
    EXPECT_TRUE(log.contains("httpParametersEncode failed with java.lang.IllegalStateException"));
    EXPECT_FALSE(log.contains("the secret"));
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(CallFrameTest, TenThousandCallsLeakNoReference) {
    // No Java frame lies under this thread, so nothing but the call frame ever frees its local references.
    run("Recorder", "install");
    const LogCapture log;
    for (int i = 0; i < 10'000; ++i) ASSERT_TRUE(SNSGameHelper_httpParametersEncode("key", "json"));
    run("Recorder", "throwFromNowOn");
    for (int i = 0; i < 100; ++i) SNSGameHelper_httpParametersEncode("key", "json");
    // 10,000 answered and 100 throwing calls at three objects each make 3 * 10,100 = 30,300, and
    // none may remain.
    EXPECT_EQ(run("Recorder", "objectsStillHeld"), "0 of 30300");
}

TEST_F(CallFrameTest, OddTextsAndForeignThreadsGetThrough) {
    run("Recorder", "install");
    // A native thread has to be attached before it can call Java. Null stays null, and the lone
    // lead byte 0xF0 becomes U+FFFD.
    std::thread([] { SNSGameHelper_setExtraInfo(nullptr, "cut \xf0"); }).join();
    EXPECT_EQ(run("Recorder", "takeCalls"), "setExtraInfoString(SS)V null|cut \uFFFD");
}

TEST_F(CallFrameTest, TheLevelServiceHasEveryMethod) {
    run("Game", "loadLibrary");
    const LogCapture log;
    BubbleServiceHelper_startLoadLevels();
    BubbleServiceHelper_sendLevelStats("1|");
    BubbleServiceHelper_sendEpisodeStats("1|");
    EXPECT_EQ(BubbleServiceHelper_getLevelCount(1), 0);
    EXPECT_FALSE(BubbleServiceHelper_hasUnsupportLevels());
    EXPECT_FALSE(BubbleServiceHelper_getLevelImagePath(0));
    EXPECT_FALSE(BubbleServiceHelper_getLevelAtIndex(0, 1));
    EXPECT_NE(initBubbleServiceHelper(), nullptr);
    // A missing method would give the same 0, false and empty answers, so the log has to tell the
    // two cases apart.
    EXPECT_FALSE(log.contains("failed")) << log.text();
}

}  // namespace
}  // namespace quorrix::test
