/*
 * Plays the Java side of the game for tests. The constructor fills a table of scripts keyed by
 * method name and then installs the object as the gateway. From there a call reaches `invoke`,
 * which turns it into a `Call`, records it and lets the script of that name answer. The scripts
 * work on the public fields, so a test can change a field between two calls and see the next
 * answer change. Traffic the other way, such as a finished video, goes through `enter` into the
 * native entry points.
 */
#include "support/ScriptedHelper.h"

#include <ctime>
#include <utility>

#include "data/JsonConverter.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "platform/GameConfig.h"
#include "platform/entries/AnswerEntries.h"
#include "platform/entries/GameEntries.h"
#include "platform/entries/SocialEntries.h"

namespace quorrix::test {
namespace {

using Call = ScriptedHelper::Call;

constexpr int kSpotAdCommand = 100;
constexpr int kVideoCommand = 101;
constexpr int kShareCommand = 108;

// Turns one argument into text by its type. The plain overloads win over the `auto` one on an
// exact match, so a boolean becomes "true" and not "1", and a null string stays without text.
struct ArgumentText {
    OptionalText operator()(bool value) const { return value ? "true" : "false"; }
    OptionalText operator()(const char* text) const { return text ? OptionalText(text) : std::nullopt; }
    OptionalText operator()(auto number) const { return toText(number); }
};

// Builds the text form that the record is searched in, argument by argument. The opening bracket
// is written first and the closing one after the loop, so a call without arguments reads `name()`.
Call describe(JavaMethod method, std::span<const JavaArgument> arguments) {
    Call call{method.name, method.signature, {}, concat(method.name, "(")};
    for (const JavaArgument& argument : arguments) {
        // Checked before this argument is added, so the comma goes before each one but the first.
        if (!call.arguments.empty()) call.written += ", ";
        const OptionalText& text = call.arguments.emplace_back(std::visit(ArgumentText{}, argument));
        // Only a string that has text is quoted. A null string is written as a bare null and so
        // differs from the string "null".
        const char* quote = text && std::holds_alternative<const char*>(argument) ? "\"" : "";
        call.written += concat(quote, text.value_or("null"), quote);
    }
    call.written += ")";
    return call;
}

JavaResult defaultResult(std::string_view signature) {
    switch (signature.back()) {
    case 'V': return std::monostate{};
    case 'I': return 0;
    case 'J': return int64_t{0};
    case 'Z': return false;
    default: return OptionalText();
    }
}

// Makes a script from an action that has nothing to answer. The result is default-constructed,
// whatever the signature says.
ScriptedHelper::Script doing(std::function<void(const Call&)> action) {
    return [action = std::move(action)](const Call& call) {
        action(call);
        return JavaResult();
    };
}

// Keeps a reference and copies the text at each call, so later changes to the field are answered.
// The field must outlive the script, which is why these are members of the helper.
ScriptedHelper::Script reading(const std::string& field) {
    return [&field](const Call&) { return OptionalText(field); };
}

// Serves text and integer getters from one map, by the return type: a stored "12" is answered as
// text or as the number 12. A key that is not in the map gets the default for the signature.
ScriptedHelper::Script lookingUp(const ScriptedHelper::Texts& texts) {
    return [&texts](const Call& call) -> JavaResult {
        const auto entry = texts.find(call.text(0));
        if (entry == texts.end()) return defaultResult(call.signature);
        return call.signature.ends_with('I') ? JavaResult(leadingInt(entry->second)) : OptionalText(entry->second);
    };
}

// Numbers arrive here already as decimal text, so integer and string setters share this. A null
// value is stored as an empty text, and a call with fewer than two arguments throws from `at`.
ScriptedHelper::Script storingIn(ScriptedHelper::Texts& texts) {
    return doing([&texts](const Call& call) { texts[call.text(0)] = call.text(1); });
}

/// A part of the time that the call names, or else of the present.
ScriptedHelper::Script telling(int (*part)(const std::tm&)) {
    // Works in UTC through `gmtime_r`, so the results don't depend on the time zone of the machine
    // that runs the tests.
    return [part](const Call& call) {
        const std::time_t seconds = call.arguments.empty() ? Clock::seconds() : call.number(0);
        std::tm time{};
        return part(*gmtime_r(&seconds, &time));
    };
}

}  // namespace

// A missing argument throws, as in `text`; a null one is read as an empty text.
int Call::number(size_t index) const { return leadingInt(text(index)); }

// The gateway is replaced last, when the scripts are all in place. They hold `this` and references
// to its fields, so the object must stay where it is.
ScriptedHelper::ScriptedHelper() {
    scriptStorage();
    scriptCalendar();
    scriptDevice();
    scriptCommerce();
    JavaGateway::replace(this);
}

// Runs before the members are destroyed, so the gateway lets go of the object while its scripts
// and fields still exist.
ScriptedHelper::~ScriptedHelper() { JavaGateway::replace(nullptr); }

void ScriptedHelper::scriptStorage() {
    // Without an argument the game is asked for its save; with one, the text that came along is
    // stored.
    script("saveGame", doing([this](const Call& call) { save = call.arguments.empty() ? pullSave() : call.text(0); }));
    // Calls back into the game before `loadGameData` returns. `pushSave` takes its text by value,
    // so handing it the field that it then overwrites is fine.
    script("loadGameData", doing([this](const Call&) { pushSave(save); }));
    script("getGameDataString", reading(save));
    script("getUserDataCnt", [this](const Call&) { return saveCounter; });
    script("setCnt", doing([this](const Call& call) { saveCounter = call.number(0); }));
    script("readDocumentJson", reading(documentFile));
    script("saveDocumentJson", doing([this](const Call& call) { documentFile = call.text(0); }));
    // Both getters read one map, so a value can be set as text and read as a number.
    for (const char* getter : {"getNSDefaultString", "getNSDefaultInt"}) script(getter, lookingUp(preferences));
    for (const char* getter : {"getConfigString", "getConfigInt"}) script(getter, lookingUp(remoteConfig));
    for (const char* getter : {"getExtraInfoString", "getExtraInfoInt"}) script(getter, lookingUp(extraInfo));
    for (const char* setter : {"setExtraInfoString", "setExtraInfoInt"}) script(setter, storingIn(extraInfo));
    script("setNSDefaultString", storingIn(preferences));
    script("setConfigInt", storingIn(remoteConfig));
}

void ScriptedHelper::scriptCalendar() {
    script("getCurrentTime", [](const Call&) { return Clock::seconds(); });
    // Gives the date as YYMMDD. `tm_year` counts from 1900 and `tm_mon` from 0, so 5 March 2024 is
    // (124 - 100) * 10000 + 3 * 100 + 5 = 240305.
    script("getTodayDate",
           telling([](const std::tm& t) { return (t.tm_year - 100) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday; }));
    script("getCurrentYear", telling([](const std::tm& t) { return t.tm_year + 1900; }));
    script("getCurrentMonth", telling([](const std::tm& t) { return t.tm_mon + 1; }));
    script("getTodayDay", telling([](const std::tm& t) { return t.tm_mday; }));
    // `tm_wday` is 0 on Sunday, so the answers run from 1 for Sunday to 7 for Saturday.
    script("getCurrentWeekDay", telling([](const std::tm& t) { return t.tm_wday + 1; }));
    script("getCurrentHour", telling([](const std::tm& t) { return t.tm_hour; }));
    script("getCurrentMinute", telling([](const std::tm& t) { return t.tm_min; }));
    script("getCurrentSecond", telling([](const std::tm& t) { return t.tm_sec; }));
}

void ScriptedHelper::scriptDevice() {
    script("getLanguageCode", reading(languageCode));
    script("getCurrentLanguage", reading(languageCode));
    script("getLanguagePath", reading(languagePath));
    script("getOriginCountryCode", reading(country));
    answerText("getClientVersion", "1.0.0");
    answerText("getCurrentUserID", "10042");
    answerText("getDownloadLink", "https://quorrix.invalid/");
    script("getRemoteFilePath", [](const Call& call) {
        return OptionalText(Files::instance().writablePath() + "downloads/" + call.text(0));
    });
    script("copyToClipboard", doing([this](const Call& call) { clipboard = call.text(0); }));
}

void ScriptedHelper::scriptCommerce() {
    script("hasBanner", [this](const Call&) { return hasBanner; });
    script("isVideoPrepared", [this](const Call&) { return videoPrepared; });
    // Commands come as JSON with their kind in "func". Only a video has an effect here: its
    // request number waits until `finishVideo`, or -1 if it has none. Other kinds are merely
    // recorded by `invoke`.
    script("doJavaFunction", [this](const Call& call) {
        const Ptr<Dictionary> command = JsonConverter::dictionaryFrom(call.text(0));
        if (command && command->getInt("func") == kVideoCommand) videoRequests_.push_back(command->getInt("reqId", -1));
        return OptionalText();
    });
}

void ScriptedHelper::answer(const std::string& method, JavaResult result) {
    script(method, [result = std::move(result)](const Call&) { return result; });
}

// Replaces an earlier script of the same name, the built-in ones included.
void ScriptedHelper::script(const std::string& method, Script script) { scripts_[method] = std::move(script); }

std::vector<std::string> ScriptedHelper::callsTo(std::string_view method) const {
    std::vector<std::string> found;
    for (const Call& call : calls_) {
        if (call.method == method) found.push_back(call.written);
    }
    return found;
}

// Calls without arguments are left out, so this can be shorter than `callsTo`. A null first
// argument counts as an empty text.
std::vector<std::string> ScriptedHelper::firstArguments(std::string_view method) const {
    std::vector<std::string> found;
    for (const Call& call : calls_) {
        if (call.method == method && !call.arguments.empty()) found.push_back(call.text(0));
    }
    return found;
}

// Parses the recorded commands again, so it finds nothing from the time when `recording` was off
// or from before `forgetCalls`.
std::vector<std::string> ScriptedHelper::commandMembers(int func, std::string_view member) const {
    std::vector<std::string> found;
    for (const std::string& json : firstArguments("doJavaFunction")) {
        const Ptr<Dictionary> command = JsonConverter::dictionaryFrom(json);
        if (command && command->getInt("func") == func) found.push_back(command->getString(member));
    }
    return found;
}

std::vector<std::string> ScriptedHelper::spotAds() const { return commandMembers(kSpotAdCommand, "name"); }
std::vector<std::string> ScriptedHelper::shares() const { return commandMembers(kShareCommand, "title"); }

void ScriptedHelper::pushSave(std::string text) {
    // Stored before the game is told, so that a call the game makes in return already reads the
    // new save.
    save = std::move(text);
    enter(Java_com_zarvell_apphelper_SNSGameHelper_setGameData, save.c_str());
}

const std::string& ScriptedHelper::pullSave() {
    // A null answer from the game leaves the former save in place.
    save = enter(Java_com_zarvell_apphelper_SNSGameHelper_getGameData).value_or(save);
    return save;
}

void ScriptedHelper::finishVideo(int status) {
    if (videoRequests_.empty()) return;
    const int request = videoRequests_.front();
    // Taken off the list before the game hears of it, so that a video requested from within the
    // callback queues up as a new one.
    videoRequests_.erase(videoRequests_.begin());
    enter(Java_com_zarvell_apphelper_SNSGameHelper_processFuncCallback, request, status);
}

void ScriptedHelper::completePurchase(int gold) {
    enter(Java_com_zarvell_apphelper_SNSGameHelper_addGameResourceNative, int(ResourceType::AddGold), gold);
}

void ScriptedHelper::answerAlert(int button, const char* input) {
    enter(Java_com_zarvell_apphelper_SNSGameHelper_alertCallBackNative, button, input);
}

bool ScriptedHelper::exists(const JavaService&) { return present; }

bool ScriptedHelper::offers(const JavaService&, JavaMethod method) {
    return present && !missingMethods.contains(method.name);
}

std::optional<JavaResult> ScriptedHelper::invoke(const JavaService& service, JavaMethod method,
                                                 std::span<const JavaArgument> arguments) {
    // A method that is not offered gives no result and leaves no trace in the record.
    if (!offers(service, method)) return std::nullopt;
    // Kept as a local, since a script may lead to further calls, and these can make `calls_` move
    // its elements.
    const Call call = describe(method, arguments);
    if (recording) calls_.push_back(call);
    const auto entry = scripts_.find(call.method);
    return entry == scripts_.end() ? defaultResult(call.signature) : entry->second(call);
}

}  // namespace quorrix::test
