/*
 * Plays the Java side of the app with random timing and results. A command that carries a request
 * id is queued when the app sends it and answered later through the native callback, in random
 * order. The scripted handler captures this object, so it has to live for as long as the app may
 * send commands. The id answered last is kept, so that the same request can be answered again.
 */
#include "app/monkey/WaywardJava.h"

#include <iterator>

#include "data/JsonConverter.h"
#include "engine/app/MessageBox.h"
#include "platform/entries/AnswerEntries.h"
#include "platform/entries/GameEntries.h"
#include "platform/entries/SocialEntries.h"

namespace quorrix::test {
namespace {

/// Watched, mostly; else left early, or not played at all.
constexpr int kStatuses[] = {0, 0, 0, 1, -1};
constexpr char kGoldItem[] = "coin100";
constexpr int kBoughtGold = 100;

}  // namespace

WaywardJava::WaywardJava(ScriptedHelper& java, Random& random) : java_(java), random_(random) {
    java.recording = false;
    java.script("doJavaFunction", [this](const ScriptedHelper::Call& call) {
        const Ptr<Dictionary> command = JsonConverter::dictionaryFrom(call.text(0));
        if (command && command->contains("reqId")) open_.push_back(command->getInt("reqId"));
        return OptionalText();
    });
    java.script("onBackPressed", [](const ScriptedHelper::Call&) {
        showMessageBox({.title = "Quit?", .buttons = {"Quit", "Stay"}});
        return JavaResult();
    });
}

void WaywardJava::answerARequest() {
    if (open_.empty()) return;
    // The upper bound is itself a possible result, hence the last index, and hence the return
    // above for an empty list.
    const auto request = open_.begin() + random_.between(0, int(open_.size()) - 1);
    lastAnswered_ = *request;
    // Removed before the answer goes out, since the callback may lead the app to send a new
    // request and so change the list.
    open_.erase(request);
    answer(lastAnswered_);
}

// Requests that arrive during an answer are answered too, as the loop ends only on an empty list.
void WaywardJava::answerAllRequests() {
    while (owesAnAnswer()) answerARequest();
}

void WaywardJava::answer(int request) {
    const int status = kStatuses[random_.between(0, std::size(kStatuses) - 1)];
    enter(Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallback, request, status);
}

void WaywardJava::speakUnasked() {
    switch (random_.between(0, 6)) {
    // Before any request has been answered, this sends the id 0.
    case 0: return answer(lastAnswered_);
    case 1: return java_.completePurchase(kBoughtGold);
    case 2: return enter(Java_com_zarvell_apphelper_SNSGameHelper_onBuyIapItemCompleted, kGoldItem);
    case 3: return enter(Java_com_zarvell_apphelper_SNSGameHelper_purchaseSucceedNative, kGoldItem);
    case 4: return java_.answerAlert(random_.between(0, 1), "12345678");
    case 5: return enter(Java_com_zarvell_apphelper_SNSGameHelper_bindSNSIdNative, "monkey-1", "Monkey");
    default: return enter(Java_com_zarvell_apphelper_SNSGameHelper_gameFeedCallBack, random_.between(0, 1));
    }
}

void WaywardJava::changeAdverts() {
    java_.videoPrepared = random_.between(0, 2) != 0;
    java_.hasBanner = random_.between(0, 1) != 0;
}

}  // namespace quorrix::test
