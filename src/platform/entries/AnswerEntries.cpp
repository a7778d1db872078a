/*
 * Receives the Java helper's answers through exported JNI functions and passes them to the
 * callbacks that wait for them. Answers with a request id take the request out of
 * XRequestCallbackManager and use the member that fits their shape; the others read a fixed field
 * of resultSlots(), filled earlier by the matching request. Java strings are turned into native
 * text or parsed JSON on the way. Two entries hand their values to OBJCHelper instead.
 */
#include "platform/entries/AnswerEntries.h"

#include <string>
#include <vector>

#include "cloud/coders/QrPayload.h"
#include "platform/OBJCHelper.h"
#include "platform/ResultSlots.h"
#include "platform/XRequestCallbackManager.h"
#include "platform/entries/Entry.h"

namespace quorrix {
namespace {

/// The request leaves the registry before its callback runs, so the callback cannot be reached twice.
XReqInfo takeRequest(jint id) { return XRequestCallbackManager::manager().removeReqInfo(id); }

// Lets the entries look up keys without a null check, and lets a request end even when its JSON is
// missing or broken.
Ptr<Dictionary> parseOrEmpty(JNIEnv* env, jstring json) {
    const Ptr<Dictionary> parsed = parseJavaJson(env, json);
    return parsed ? parsed : make<Dictionary>();
}

// A null list gives an empty vector. Items for which at<String> finds no text are left out, so the
// result can be shorter than the list: three items with a non-text in the middle give two texts.
std::vector<std::string> textsOf(const Array* list) {
    std::vector<std::string> texts;
    // The null test comes before size(), so a null list is never read.
    for (int i = 0; list != nullptr && i < list->size(); ++i) {
        if (const String* text = list->at<String>(i)) texts.push_back(text->value());
    }
    return texts;
}

/// A text that does not parse reaches the slot as a null dictionary; a null text does not reach it.
void deliver(const ResultCallback& slot, JNIEnv* env, jint status, jstring json,
             const char* entry = __builtin_FUNCTION()) {
    // The default argument is evaluated where deliver is called, so entry holds the name of the
    // JNI function and not "deliver". The parsed dictionary is a temporary that lives until notify
    // returns; a callback that wants it longer must take its own reference.
    if (json != nullptr && admitEntry(entry)) notify(slot, status, parseJavaJson(env, json).get());
}

void deliver(const StatusTextCallback& slot, JNIEnv* env, jint status, jstring text,
             const char* entry = __builtin_FUNCTION()) {
    // The native text exists only until notify returns, so a callback that needs it later has to
    // copy it.
    if (text != nullptr && admitEntry(entry)) notify(slot, status, charsOf(jni::toNative(env, text)));
}

}  // namespace

extern "C" {

// Answers by request id. Whatever its shape, an answer ends the request.

void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallback(JNIEnv*, jclass, jint id, jint value) {
    // Admission is tested before the request is taken, so a refused entry leaves the request
    // registered. The JVM finds this function by its exported name, which spells out the Java
    // package, class and method; renaming either side alone breaks the link.
    if (admitEntry()) notify(takeRequest(id).onInt, value);
}

void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackString(JNIEnv* env, jclass, jint id, jstring text) {
    if (admitEntry()) notify(takeRequest(id).onText, charsOf(jni::toNative(env, text)));
}

void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackISS(JNIEnv* env, jclass, jint id, jint value,
                                                                     jstring json) {
    // Leaving here keeps the request in place, just as in the entries above.
    if (!admitEntry()) return;
    const Ptr<Dictionary> answer = parseOrEmpty(env, json);
    // With value 1, the JSON {"uuid":"a","url":"b"} reaches onTwoTexts as 1, "a", "b". The
    // dictionary is held in a local because charsOf is applied to strings it owns, and these must
    // last through the callback.
    notify(takeRequest(id).onTwoTexts, value, charsOf(answer->findString("uuid")), charsOf(answer->findString("url")));
}

void Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackIIV(JNIEnv* env, jclass, jint id, jint value,
                                                                     jstring json) {
    if (!admitEntry()) return;
    const Ptr<Dictionary> answer = parseOrEmpty(env, json);
    // The count is read from the JSON and not taken from the list, so the two can differ:
    // {"count":5,"list":["a","b"]} gives 5 and two texts.
    notify(takeRequest(id).onCountAndList, value, answer->getInt("count"), textsOf(answer->get<Array>("list")));
}

void Java_com_zarvell_apphelper_SNSGameHelper_processCallbackFunc0(JNIEnv*, jclass, jint id) {
    // No request is taken out here; the id goes to OBJCHelper as it is.
    if (admitEntry()) OBJCHelper::helper()->processCallbackFunc0(id);
}

void Java_com_zarvell_apphelper_SNSGameHelper_onRequestFinishedNative(JNIEnv* env, jclass, jint first, jint second,
                                                                      jstring text) {
    if (admitEntry()) OBJCHelper::helper()->onRequestFinished(first, second, charsOf(jni::toNative(env, text)));
}

// Answers into the result slots

void Java_com_zarvell_apphelper_SNSGameHelper_gameFeedCallBack(JNIEnv*, jclass, jint status) {
    if (admitEntry()) notify(resultSlots().feedCallback, status);
}

void Java_com_zarvell_apphelper_SNSGameHelper_sendEmailReslut(JNIEnv*, jclass, jint first, jint second) {
    // Answers sendFeedbacktwo, whose callback waits in this slot, although the name speaks of
    // mail.
    if (admitEntry()) notify(resultSlots().feedCallback2, first, second);
}

void Java_com_zarvell_apphelper_SNSGameHelper_nimGameFeedCallBack(JNIEnv* env, jclass, jint status, jstring text) {
    // The type of the slot alone picks the overload of deliver: a StatusTextCallback gets the
    // plain text, a ResultCallback the parsed dictionary. Changing a slot's type therefore changes
    // how its answer is read.
    deliver(resultSlots().nimFeedCallback, env, status, text);
}

void Java_com_zarvell_apphelper_SNSGameHelper_nimQueryFeedbackHttpCallBack(JNIEnv* env, jclass, jint status,
                                                                           jstring text) {
    deliver(resultSlots().feedCallback17, env, status, text);
}

void Java_com_zarvell_apphelper_SNSGameHelper_queryFeedbackCallback(JNIEnv* env, jclass, jint status, jstring json) {
    // Filled by queryFeedback. As a ResultCallback, this slot takes the overload that parses the
    // JSON.
    deliver(resultSlots().feedCallback3, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_getActivityListCallback(JNIEnv* env, jclass, jint status, jstring json) {
    deliver(resultSlots().feedCallback4, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_getSystemMessageCallback(JNIEnv* env, jclass, jint status, jstring json) {
    deliver(resultSlots().feedCallback5, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_querySmashRewardsCallback(JNIEnv* env, jclass, jint status,
                                                                        jstring json) {
    deliver(resultSlots().feedCallback6, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_syncSmashRewardCallback(JNIEnv* env, jclass, jint status, jstring json) {
    deliver(resultSlots().feedCallback7, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_queryRedBoxExpireSaveIdCallback(JNIEnv* env, jclass, jint status,
                                                                              jstring json) {
    // Answers getMyWeiXinRedData; the names differ, and the slot is the only link between the two.
    deliver(resultSlots().feedCallback8, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_receiveRedBoxSaveIdCallbackN(JNIEnv* env, jclass, jint status,
                                                                           jstring json) {
    // Answers getFriendWeiXinRedData, again linked by the slot alone.
    deliver(resultSlots().feedCallback9, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_requestHelpOrderCarCallBack(JNIEnv* env, jclass, jint status,
                                                                          jstring json) {
    deliver(resultSlots().feedCallback10, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_helpOrderCarCarCallBack(JNIEnv* env, jclass, jint status, jstring json) {
    deliver(resultSlots().feedCallback11, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_syncGGLRewardCallback(JNIEnv* env, jclass, jint status, jstring json) {
    deliver(resultSlots().feedCallback13, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_queryGGLListCallback(JNIEnv* env, jclass, jint status, jstring json) {
    // Filled by queryGGLRewards, which calls Java's queryGGLList.
    deliver(resultSlots().feedCallback14, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_queryGroupPurchaseListCallback(JNIEnv* env, jclass, jint status,
                                                                             jstring json) {
    deliver(resultSlots().feedCallback15, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_buyGroupPruchaseItemCallback(JNIEnv* env, jclass, jint status,
                                                                           jstring json) {
    deliver(resultSlots().feedCallback16, env, status, json);
}

void Java_com_zarvell_apphelper_SNSGameHelper_zbarCallBack(JNIEnv* env, jclass, jstring scanned) {
    const TextCallback& slot = resultSlots().scan2DBCodeCallback;
    // Without a waiting callback the scan is dropped before any decoding is done.
    if (!slot) return;
    // A scan that decodeBytes cannot turn into text is dropped without telling the callback. The
    // decoded text belongs to the if statement, so its characters stay valid while the callback
    // runs.
    if (const OptionalText text = decodeBytes(charsOf(jni::toNative(env, scanned)), getEncodeKey()))
        notify(slot, text->c_str());
}

}  // extern "C"

}  // namespace quorrix
