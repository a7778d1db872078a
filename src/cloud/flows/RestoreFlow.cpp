// Taking over the document of a serial number, and resetting the own one.

#include <string>
#include <utility>

#include "cloud/UserDocumentManager.h"
#include "cloud/flows/CloudTexts.h"
#include "cloud/flows/FlowSteps.h"
#include "engine/base/Log.h"
#include "platform/facade/Storage.h"

namespace quorrix {

using namespace cloud_texts;

class UserDocumentManager::RestoreFlow {
public:
    enum class Wording { Localized, English };

    UserDocumentManager& manager;
    ResultCallback callback;
    Wording wording;

    void start(const std::string& passport) const;

private:
    void onRestore(int status, Dictionary* reply) const;
    void onProbe(const Ptr<Dictionary>& identity, int status, Dictionary* reply) const;
    void offerRestart(const Ptr<Dictionary>& identity, const std::string& serverCopy) const;

    std::string say(CloudText text) const { return wording == Wording::Localized ? text.localized() : text.english; }
    void complain(CloudText text) const { showCloudError(say(kError), say(text)); }
};

void UserDocumentManager::RestoreFlow::start(const std::string& passport) const {
    const ResultCallback next = resumeAt(this, &RestoreFlow::onRestore);
    if (!manager.document_.getToken()) return failUnsent(next);
    manager.restore(manager.appId_, passport, next);
}

void UserDocumentManager::RestoreFlow::onRestore(int status, Dictionary* reply) const {
    if (status != kStatusOk) {
        complain(status == kStatusFailed || status == kRefused ? kConnectionFailed : kServerError);
        return notify(callback, status, reply);
    }
    switch (errorOf(reply)) {
    case CloudError::None:
        manager.probe(reply, [*this, identity = Ptr(reply)](int probeStatus, Dictionary* probeReply) {
            onProbe(identity, probeStatus, probeReply);
        });
        break;
    case CloudError::InvalidToken: manager.showInvalidateTokenTip(nullptr); break;
    case CloudError::InvalidPassport: complain(kInvalidSerial); break;
    case CloudError::DailyLimit: complain(kDailyLimit); break;
    case CloudError::DeviceLimit: complain(kDeviceLimit); break;
    default: complain(kRetrievalFailed); break;
    }
    notify(callback, status, reply);
}

void UserDocumentManager::RestoreFlow::onProbe(const Ptr<Dictionary>& identity, int status, Dictionary* reply) const {
    if (status != kStatusOk) return complain(kConnectionFailed);
    if (errorOf(reply) == CloudError::InvalidToken) return manager.showInvalidateTokenTip(nullptr);
    if (errorOf(reply) != CloudError::None) return complain(kRetrievalFailed);

    log::debug("success restore game document data ...");
    const std::string serverCopy = reply->getString("val");
    if (serverCopy.empty()) return complain(kEmptySave);
    offerRestart(identity, serverCopy);
}

void UserDocumentManager::RestoreFlow::offerRestart(const Ptr<Dictionary>& identity,
                                                    const std::string& serverCopy) const {
    const auto restart = [*this, identity, serverCopy](int, const char*) {
        manager.adoptIdentity(identity);
        manager.adoptSave(serverCopy);
        log::debug("save data .. and load data ...");
        SNSFunction_exitGame();
    };
    manager.showMessageBox(say(kRestart), "", say(kOk), "", /*input=*/false, actOnce(restart));
}

int UserDocumentManager::restoreDocument(ResultCallback callback) {
    if (!configured_) return kRefused;
    const RestoreFlow flow{*this, std::move(callback), RestoreFlow::Wording::Localized};
    const auto answer = [flow](int button, const char* passport) {
        if (button != kFirstButton) return;
        if (!nullIfEmpty(passport)) return notify(flow.callback, kRefused, nullptr);
        flow.start(passport);
    };
    showMessageBox(kEnterSerial.localized(), "", kGet.localized(), kCancel.localized(), /*input=*/true,
                   actOnce(answer));
    return kStarted;
}

int UserDocumentManager::restoreDocument(const std::string& passport, ResultCallback callback) {
    if (!configured_) return kRefused;
    RestoreFlow{*this, std::move(callback), RestoreFlow::Wording::English}.start(passport);
    return kStarted;
}

int UserDocumentManager::resetDocument(ResultCallback callback) {
    if (!configured_) return kRefused;
    return sendIfLoggedIn("auth/reset", {}, [this, callback = std::move(callback)](int status, Dictionary* reply) {
        if (succeeded(status, reply)) adoptIdentity(reply);
        notify(callback, status, reply);
    });
}

}  // namespace quorrix
