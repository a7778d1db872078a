/*
 * Brings Facebook results and cloud save actions from Java into the game. Facebook entries act
 * only after initialisation and go to `OBJCHelper`; the save entries go to `UserDocumentManager`,
 * mostly without that gate. Strings are converted first, and a null one is either dropped with its
 * call or passed on as a missing value.
 */
#include "platform/entries/SocialEntries.h"

#include "cloud/UserDocumentManager.h"
#include "engine/nodes/Director.h"
#include "platform/AppState.h"
#include "platform/OBJCHelper.h"
#include "platform/calls/SocialCalls.h"
#include "platform/entries/Entry.h"

namespace quorrix {
namespace {

// The list must come wrapped in an object: `{"array":[1,2]}` yields the two-element list, while a
// bare `[1,2]` yields null, because only an object is parsed.
Ptr<Array> friendListOf(JNIEnv* env, jstring json) {
    const Ptr<Dictionary> delivery = parseJavaJson(env, json);
    return delivery ? delivery->get<Array>("array") : nullptr;
}

}  // namespace

extern "C" {

// Facebook

void Java_com_zarvell_apphelper_SNSGameHelper_onFacebookLoginFinished(JNIEnv*, jclass) {
    const Ref* scene = currentSenceWhenLoginFacebook.get();
    // Scenes are compared by identity. The null test keeps a missing record from matching when no
    // scene is running either.
    if (gInitialized && scene != nullptr && scene == Director::getInstance().getRunningScene()) {
        OBJCHelper::helper()->facebookLoginFinished();
    }
}

void Java_com_zarvell_apphelper_SNSGameHelper_onFacebookGetFrds(JNIEnv* env, jclass, jstring json) {
    // The helper is called even when the JSON is unusable, and then receives a null list.
    if (gInitialized) OBJCHelper::helper()->onFacebookGetFrds(friendListOf(env, json));
}

void Java_com_zarvell_apphelper_SNSGameHelper_onFacebookGetInviteFrds(JNIEnv* env, jclass, jstring json) {
    if (gInitialized) OBJCHelper::helper()->onFacebookGetInviteFrds(friendListOf(env, json));
}

void Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage(JNIEnv* env, jclass, jstring id, jstring uid, jstring data,
                                                           jstring message, jstring name) {
    if (!gInitialized) return;
    const auto read = [env](jstring text) { return jni::toNative(env, text); };
    // The five converted texts are temporaries that last until `addFBMessage` returns. Pointers
    // taken from them in earlier statements would dangle.
    OBJCHelper::helper()->addFBMessage(charsOf(read(id)), charsOf(read(uid)), charsOf(read(data)),
                                       charsOf(read(message)), charsOf(read(name)));
}

void Java_com_zarvell_apphelper_SNSGameHelper_clearFBMessage(JNIEnv*, jclass) {
    if (gInitialized) OBJCHelper::helper()->clearFBMessage();
}

void Java_com_zarvell_apphelper_SNSGameHelper_WeeklyBonusTimes(JNIEnv*, jclass, jint count) {
    if (gInitialized) OBJCHelper::helper()->addWeekGameTimes(count);
}

// The cloud save. All but the first act before the initialisation too.

jstring Java_com_zarvell_apphelper_SNSGameHelper_getSerialNumberOfSaveFile(JNIEnv* env, jclass) {
    return gInitialized ? jni::toJava(env, UserDocumentManager::getInstance()->getSerialNumber().c_str()) : nullptr;
}

jint Java_com_zarvell_apphelper_SNSGameHelper_getUserDocumentSaveId(JNIEnv*, jclass) {
    return UserDocumentManager::getInstance()->getDocumentId();
}

void Java_com_zarvell_apphelper_SNSGameHelper_bindSNSIdNative(JNIEnv* env, jclass, jstring uuid, jstring userName) {
    const OptionalText account = jni::toNative(env, uuid);
    const OptionalText name = jni::toNative(env, userName);
    // Both texts must be present, otherwise nothing is bound.
    if (account && name) UserDocumentManager::getInstance()->bindSNSId(*account, *name, nullptr, "");
}

void Java_com_zarvell_apphelper_SNSGameHelper_alertCallBackNative(JNIEnv* env, jclass, jint button, jstring input) {
    // `text` stays alive for the whole statement, so its pointer holds during the call. With a
    // null input the button is dropped too.
    if (const OptionalText text = jni::toNative(env, input))
        UserDocumentManager::getInstance()->answerMessageBox(button, text->c_str());
}

}  // extern "C"

}  // namespace quorrix
