/*
 * Lets Java read and change the running game: the save, resources, purchases, the wheel, the pause
 * state and device events. Most entries pass `admitEntry` or test `gInitialized` first, and before
 * initialisation they do nothing or return 0 or null. They then convert their strings and forward
 * to `GameConfig`, `OBJCHelper`, `Director` or a facade function. The definitions carry no
 * `JNIEXPORT`, since the included header has already declared them with it.
 */
#include "platform/entries/GameEntries.h"

#include <memory>
#include <utility>

#include "data/GVDataManager.h"
#include "engine/base/Numbers.h"
#include "engine/nodes/Director.h"
#include "platform/AppState.h"
#include "platform/GameConfig.h"
#include "platform/OBJCHelper.h"
#include "platform/calls/HelperCall.h"
#include "platform/entries/Entry.h"
#include "platform/facade/Commerce.h"
#include "platform/facade/DeviceEvents.h"

namespace quorrix {
namespace {

/// Room for a usual save, so that handing it over takes one allocation.
constexpr int kHandOverBytes = 128000;

}  // namespace

extern "C" {

// The save

jboolean Java_com_zarvell_apphelper_SNSGameHelper_setGameData(JNIEnv* env, jclass, jstring text) {
    gamehelper_log(__func__);
    // There is no gate here, so a save can arrive before initialisation. The result is true
    // whatever the text held.
    GameConfig::setGameData(charsOf(jni::toNative(env, text)));
    return JNI_TRUE;
}

jstring Java_com_zarvell_apphelper_SNSGameHelper_getGameData(JNIEnv* env, jclass) {
    // The default argument of `admitEntry` takes the name of the function that calls it. Calling
    // it from a shared helper would log the helper's name instead.
    if (!admitEntry()) return nullptr;
    // The array is left uninitialised, which spares clearing 128000 bytes. Ownership moves into
    // `getGameData`, and the pointer it returns lives until `toJava` has made the Java string.
    auto buffer = std::make_unique_for_overwrite<char[]>(kHandOverBytes);
    return jni::toJava(env, GameConfig::getGameData(std::move(buffer), kHandOverBytes).get());
}

// Resources and purchases

jint Java_com_zarvell_apphelper_SNSGameHelper_addGameResourceNative(JNIEnv*, jclass, jint type, jint amount) {
    // The cast does not check the range, so Java's numbers must agree with the values of
    // `ResourceType`.
    if (admitEntry()) GameConfig::addGameResource(ResourceType{type}, amount);
    return 0;
}

jint Java_com_zarvell_apphelper_SNSGameHelper_getGameResourceNative(JNIEnv*, jclass, jint type) {
    // A 0 can mean an empty resource or a game that is not initialised yet.
    return admitEntry() ? GameConfig::getGameResource(ResourceType{type}) : 0;
}

jint Java_com_zarvell_apphelper_SNSGameHelper_getGameLevel(JNIEnv*, jclass) {
    if (!gInitialized) return 0;
    GVDataManager* store = GVDataManager::sharedManager();
    return store->getGlobalIndex(store->getLevelSelection().world, store->getLevelSelection().level);
}

jint Java_com_zarvell_apphelper_SNSGameHelper_setGoldsAmount(JNIEnv*, jclass) {
    if (admitEntry()) GameConfig::setGoldsAmount();
    return 0;
}

void Java_com_zarvell_apphelper_SNSGameHelper_purchaseSucceedNative(JNIEnv* env, jclass, jstring text) {
    if (admitEntry() && text != nullptr) GameConfig::purchaseSucceed(charsOf(jni::toNative(env, text)));
}

void Java_com_zarvell_apphelper_SNSGameHelper_onBuyIapItemCompleted(JNIEnv* env, jclass, jstring item) {
    if (gInitialized && item != nullptr) OBJCHelper::helper()->onBuyIapItemCompleted(charsOf(jni::toNative(env, item)));
}

jint Java_com_zarvell_apphelper_SNSGameHelper_showIapWheel(JNIEnv*, jclass, jint amount) {
    if (!gInitialized) return 0;
    // Paying out takes a wheel that has spun. Until then a call only shows the wheel, ignores
    // `amount` and returns 0.
    if (!GameConfig::isIapWheelSpin()) {
        GameConfig::showIapWheel();
        return 0;
    }
    GameConfig::caculateIapWheelBeiValue();
    GameConfig::showIapWheelPurchaseState(true);
    // The factor is read after `caculateIapWheelBeiValue` has run. With an amount of 100 and a
    // factor of 3, 300 is added; the product saturates instead of wrapping.
    GameConfig::addGameResource(ResourceType::AddJewelsReadGold,
                                saturatingMul(amount, GameConfig::getIapWheelBeiValue()));
    return 1;
}

jboolean Java_com_zarvell_apphelper_SNSGameHelper_isIapWheelShown(JNIEnv*, jclass) {
    // Reads the same flag that `showIapWheel` tests, without a gate or a log line.
    return GameConfig::isIapWheelSpin();
}

void Java_com_zarvell_apphelper_SNSGameHelper_getAvertConfig(JNIEnv*, jclass) {
    if (admitEntry()) SNSFunction_getAdvertConfig();
}

// The app's life and the device

void Java_com_zarvell_apphelper_SNSGameHelper_setLoadingDoneNative(JNIEnv*, jclass) {
    if (!admitEntry()) return;
    logBridgeRemark(__func__);
    GameConfig::setIsLoadingDone();
}

void Java_com_zarvell_apphelper_SNSGameHelper_pauseGame(JNIEnv*, jclass, jboolean pause) {
    if (!admitEntry()) return;
    if (pause) {
        Director::getInstance().pause();
    } else {
        Director::getInstance().resume();
    }
}

void Java_com_zarvell_apphelper_SNSGameHelper_onDestroyNative(JNIEnv*, jclass) {
    if (admitEntry()) Director::getInstance().end();
}

jstring Java_com_zarvell_apphelper_SNSGameHelper_getResolutionDirNative(JNIEnv* env, jclass) {
    return admitEntry() ? jni::toJava(env, charsOf(gResolutionDir)) : nullptr;
}

void Java_com_zarvell_apphelper_SNSGameHelper_onPhoneShaked(JNIEnv*, jclass) {
    if (admitEntry()) SNSFunction_onPhoneShaked();
}

void Java_com_zarvell_apphelper_SNSGameHelper_onPhoneUpdateLocation(JNIEnv*, jclass, jdouble latitude,
                                                                    jdouble longitude) {
    if (admitEntry()) SNSFunction_onPhoneUpdateLocation(latitude, longitude);
}

}  // extern "C"

}  // namespace quorrix
