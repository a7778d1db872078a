/*
 * Turns game requests into JSON commands and passes each to the Java side through one call,
 * SNSGameHelper_doJavaFunction. A command starts with its function number, gathers named members
 * and is then sent, and the Java side's immediate text comes back from the send. Where an answer
 * is due later, the callback is first stored with XRequestCallbackManager, and the id it gives
 * travels in the command as "reqId".
 */
#include "platform/facade/Commands.h"

#include <utility>

#include "data/JsonConverter.h"
#include "engine/base/Text.h"
#include "engine/base/Values.h"
#include "platform/XRequestCallbackManager.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {
namespace {

// These numbers go out as "func" and are what the Java side receives, so changing one here alone
// breaks the match.
enum class Func {
    SpotAd = 100,
    RewardedVideo = 101,
    AdWall = 102,
    ReadPoints = 104,
    SpendPoints = 105,
    HelperQuery = 107,
    Share = 108,
    HideInterstitial = 109,
};

/// One JSON command for the Java side; members keep the order in which they are added.
class Command {
public:
    // Adding the number in the constructor makes "func" the first member of each command.
    explicit Command(Func func) { with("func", static_cast<int>(func)); }

    Command& with(const char* name, int value) {
        members_->setInt(name, value);
        return *this;
    }

    // A null text is sent as an empty one, so the member is present in either case.
    Command& with(const char* name, const char* text) {
        members_->setString(name, orEmpty(text));
        return *this;
    }

    // Takes over the request's callbacks. The id has to be in the command before send() runs,
    // since send() writes out the members as they stand.
    Command& answeredTo(XReqInfo request) {
        return with("reqId", XRequestCallbackManager::manager().addReqInfo(std::move(request)));
    }

    OptionalText send() const { return SNSGameHelper_doJavaFunction(JsonConverter::strFrom(members_.get()).c_str()); }

private:
    Ptr<Dictionary> members_ = make<Dictionary>();
};

}  // namespace

// Requests that travel as JSON commands

OptionalText SNSFunction_doJavaFunction(const char* json) { return SNSGameHelper_doJavaFunction(json); }
void SNSFunction_runCommand(const char* /*command*/) {}
void SNSFunction_showSpotAd(const char* name) { Command(Func::SpotAd).with("name", name).send(); }
void SNSFunction_hideInterstitial() { Command(Func::HideInterstitial).send(); }
void SNSFunction_showAdWall() { Command(Func::AdWall).send(); }
// A missing reply is read as an empty text before the number is taken from its start.
int SNSFunction_getPoints() { return leadingInt(Command(Func::ReadPoints).send().value_or("")); }

// For 30 points the text is {"func":105, "points":30}; the reply is ignored.
void SNSFunction_spendPoints(int points) {
    // Spelt out, because this command has always had a blank after its comma.
    const std::string command =
        concat(R"({"func":)", static_cast<int>(Func::SpendPoints), R"(, "points":)", points, "}");
    SNSGameHelper_doJavaFunction(command.c_str());
}

void SNSFunction_showVideoAd(IntCallback done) {
    Command command(Func::RewardedVideo);
    // Without a callback nothing is registered, and the command goes out with no "reqId".
    if (done) {
        command.answeredTo({.onInt = std::move(done)});
    }
    command.send();
}

OptionalText SNSFunction_queryHelperOpr(const std::string& uuid, CountAndListCallback done, bool showLoading) {
    return Command(Func::HelperQuery)
        .answeredTo({.onCountAndList = std::move(done)})
        .with("showloading", showLoading ? 1 : 0)
        .with("uuid", uuid.c_str())
        .send();
}

void SNSFunction_shareAirDrop(const char* image, const char* title, const char* url,
                              const std::function<void(bool)>& done, const char* background) {
    // The request carries no callback: a second report would pay the share's reward twice.
    Command(Func::Share)
        .answeredTo({})
        .with("title", title)
        .with("url", url)
        .with("image", image)
        .with("bkimage", background)
        .send();
    // This runs on every share once the command is sent, whatever the Java side replied.
    if (done) {
        done(true);
    }
}

}  // namespace quorrix
