// Hands the same text to everything that takes one from the Java side, but for the save, which has its own target.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "cloud/UserDocumentManager.h"
#include "cloud/coders/QrPayload.h"
#include "cloud/coders/UDCoder.h"
#include "cloud/levels/LevelService.h"
#include "platform/AppState.h"
#include "platform/OBJCHelper.h"
#include "platform/SNSFunction.h"
#include "platform/XRequestCallbackManager.h"
#include "platform/entries/AnswerEntries.h"
#include "platform/entries/HashEntries.h"
#include "platform/entries/SocialEntries.h"
#include "support/Paths.h"
#include "support/ScriptedHelper.h"

namespace quorrix::test {
namespace {

// Takes arguments of whatever number and type, so the one value fits callbacks with different
// signatures. What it is given is dropped: the target cares that the text is digested, not what
// comes out.
constexpr auto kIgnore = [](auto...) {};
/// The level service keeps every description for good, so only so many inputs reach it.
constexpr int kMostEpisodes = 20000;

// Answers each kind of request with the text. An answer names its request by id or goes to the
// callback handed over last, so a request is made right before each answer; pending() registers a
// new one and yields what the entry takes as its first argument.
void answerRequests(const char* text) {
    const auto pending = [] {
        return XRequestCallbackManager::manager().addReqInfo({kIgnore, kIgnore, kIgnore, kIgnore});
    };
    enter(Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackString, pending(), text);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackISS, pending(), 0, text);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallbackIIV, pending(), 0, text);
    SNSFunction_getActivityList(kIgnore);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_getActivityListCallback, 0, text);
    SNSFunction_scan2DBCode(kIgnore);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_zbarCallBack, text);
}

// Feeds the text in as the friend list and as all five fields of a message, then runs the readers
// over what was stored. The ids it collected go straight back into the name lookup, so that one
// sees a list built from hostile text. Messages and products are cleared at the end, so they do
// not pile up from input to input.
void deliverLists(const char* text) {
    OBJCHelper& helper = *OBJCHelper::helper();
    enter(Java_com_zarvell_apphelper_SNSGameHelper_onFacebookGetFrds, text);
    helper.getFBFrdNameWithId(helper.getAllFBFrdsIDs().c_str());
    enter(Java_com_zarvell_apphelper_SNSGameHelper_addFBMessage, text, text, text, text, text);
    helper.getAcceptAndSendHeartFriends();
    helper.clearFBMessage();

    iapItemGroup group;
    helper.updateIAPGroup(&group);
    helper.getIAPProducts()->clear();
}

void readStoredTexts(const char* text) {
    // Counts across inputs, so that each asks for an episode not asked for before. Inputs 0 to
    // 19999 reach the level service; from then on the counter stands still and the call is
    // skipped.
    static int episode = 0;
    if (episode < kMostEpisodes) BubbleServiceFunction_getLevelInfo(episode++, kSideEpisodes);
    SNSFunction_getEncryptInt("key", 0);

    UserDocumentManager& manager = *UserDocumentManager::getInstance();
    manager.setConfig("app", "weixin", 1, nullptr);
    if (!manager.getSerialNumber().empty()) manager.showPassportMessageBox();
    manager.showReplaceLocalDocumentMessageBox(text, UserDocumentManager::kAskToLoad, nullptr);
    manager.getDocumentId();
}

// First decodes the text as it is, where any outcome will do as long as the call returns. Then it
// encodes the text and decodes the result, which must give the same text again.
void code(const char* text) {
    std::string out;
    AES(getEncodeKey()).InvCipher(text, out);
    UDCoder::decodeDocumentBytes(text);
    enter(Java_com_zarvell_snsutils_SNSJNIHelper_getHashOfString, text);
    if (decodeBytes(charsOf(encodeBytes(text, getEncodeKey())), getEncodeKey()) != text) std::abort();
    // The text is its own secret here, so the length and bytes of the secret vary with the input
    // too, down to an empty one.
    if (UDCoder::decodeBytesWithSecret(UDCoder::encodeBytesWithSecret(text, text), text) != text) std::abort();
}

// The scripted answers have to be in place before the calls below, which may ask the Java side for
// them. The calls get C strings, which end at the first zero byte: of the input bytes 'a', 0, 'b'
// they see "a".
void run(const std::string& text) {
    ScriptedHelper java;
    for (const char* method :
         {"getIAPItemIDText", "getLevelStringAtIndex", "getNSDefaultString", "getLocalizedString"}) {
        java.answerText(method, text);
    }
    gInitialized = true;
    answerRequests(text.c_str());
    deliverLists(text.c_str());
    readStoredTexts(text.c_str());
    code(text.c_str());
}

}  // namespace
}  // namespace quorrix::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once, so the process is isolated before the first input and not
    // again. The comma expression gives the variable a value to hold.
    [[maybe_unused]] static const bool isolated = (quorrix::test::isolateProcess(), true);
    quorrix::test::run(std::string(data, data + size));
    return 0;
}
