#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/jni/JavaGateway.h"
#include "support/TextOnlyJni.h"

namespace quorrix::test {

/// A Java side written in C++, which stands in for the virtual machine while it lives. It records every call, keeps
/// the save and the preferences, tells the time by `Clock` (in UTC), and offers adverts, videos, purchases and shares.
class ScriptedHelper final : public JavaGateway {
public:
    struct Call {
        std::string method;
        std::string signature;
        /// Numbers in decimal, booleans as "true" and "false", a null string as no text.
        std::vector<OptionalText> arguments;

        /// As in `umEvent("id", null, 3)`.
        std::string written;

        std::string text(size_t index) const { return arguments.at(index).value_or(""); }
        int number(size_t index) const;
    };
    using Script = std::function<JavaResult(const Call&)>;
    using Texts = std::map<std::string, std::string>;

    ScriptedHelper();
    ~ScriptedHelper() override;
    ScriptedHelper(const ScriptedHelper&) = delete;
    ScriptedHelper& operator=(const ScriptedHelper&) = delete;

    // What the Java side holds. Tests read and set these freely.

    /// The text that was last pulled from the game or handed to it.
    std::string save;
    int saveCounter = 0;
    std::string documentFile;
    Texts preferences;
    Texts remoteConfig;
    Texts extraInfo;
    std::string languageCode = "en";
    std::string languagePath = "en";
    std::string country = "US";
    std::string clipboard;
    bool hasBanner = false;
    bool videoPrepared = false;
    /// False plays a Java side without a helper object.
    bool present = true;
    std::set<std::string> missingMethods;
    /// Long runs switch this off, so that the record does not grow.
    bool recording = true;

    /// Fixes what every method of this name answers. Methods that nobody set answer 0, false or null.
    void answer(const std::string& method, JavaResult result);
    void answerText(const std::string& method, OptionalText text) { answer(method, std::move(text)); }
    void script(const std::string& method, Script script);

    // What the game asked for

    const std::vector<Call>& calls() const { return calls_; }
    /// The written form of each call of this method, oldest first.
    std::vector<std::string> callsTo(std::string_view method) const;
    int count(std::string_view method) const { return int(callsTo(method).size()); }
    /// The first argument of each call of this method: `firstArguments("buyIAPItem")` are the items asked for.
    std::vector<std::string> firstArguments(std::string_view method) const;
    /// The advert placements that were named.
    std::vector<std::string> spotAds() const;
    /// The "title" of each share.
    std::vector<std::string> shares() const;
    bool isVideoPlaying() const { return !videoRequests_.empty(); }
    void forgetCalls() { calls_.clear(); }

    // What the Java side tells the game, through the real entry points

    /// Hands over a save, as at start-up. The empty text stands for a first run.
    void pushSave(std::string text);
    /// Stores and answers the game's save text; the game must be initialised.
    const std::string& pullSave();
    /// Ends the oldest video; 0 means that it was watched.
    void finishVideo(int status);
    /// Delivers bought gold.
    void completePurchase(int gold);
    void answerAlert(int button, const char* input = "");

    bool exists(const JavaService& service) override;
    bool offers(const JavaService& service, JavaMethod method) override;
    std::optional<JavaResult> invoke(const JavaService& service, JavaMethod method,
                                     std::span<const JavaArgument> arguments) override;

private:
    void scriptStorage();
    void scriptCalendar();
    void scriptDevice();
    void scriptCommerce();
    std::vector<std::string> commandMembers(int func, std::string_view member) const;

    std::map<std::string, Script, std::less<>> scripts_;
    std::vector<Call> calls_;
    std::vector<int> videoRequests_;
};

}  // namespace quorrix::test
