// Synchronisation: log in if need be, fetch the server's copy, upload the local save, settle a conflict.

#include <algorithm>
#include <string>
#include <utility>

#include "cloud/UserDocumentManager.h"
#include "cloud/flows/CloudTexts.h"
#include "cloud/flows/FlowSteps.h"
#include "cloud/flows/ServerCopy.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "platform/facade/Device.h"
#include "platform/facade/Storage.h"

namespace quorrix {
namespace {

/// The counter with which the server says that another device now holds the document.
constexpr int kTakenOver = -1;

}  // namespace

class UserDocumentManager::SyncFlow {
public:
    UserDocumentManager& manager;
    ResultCallback callback;
    bool askUser = false;
    bool skipQuery = false;

    /// Claims the manager for this flow, or says why not.
    bool begin(bool firstCall) const;
    /// An empty uuid logs in anonymously.
    void logIn(const DocumentInfo& sender, const std::string& uuid, bool checker) const;
    void fetch() const;
    void upload() const;

private:
    void onLogin(int status, Dictionary* reply) const;
    void reportLoginError(CloudError error) const;
    void onFetch(int status, Dictionary* reply) const;
    void onUpload(int localCounter, int status, Dictionary* reply) const;
    void settleConflict(int serverCounter, const std::string& serverCopy) const;
    void keepLocalSave() const;
    void yieldToOtherDevice() const;
    void finish(int status, Dictionary* reply) const { manager.syncFinished(status, reply, callback); }
};

bool UserDocumentManager::SyncFlow::begin(bool firstCall) const {
    if (manager.document_.isLoggedIn() && !std::exchange(manager.deviceTokenSent_, true)) manager.updateDeviceToken();
    if (!manager.configured_) return false;
    manager.hasCallBeginSync_ |= firstCall;
    if (!manager.hasCallBeginSync_) {
        log::debug("_hasCallBeginSync must ture first time call.");
        return false;
    }
    if (std::exchange(manager.syncing_, true)) {
        log::debug("is sync game data...");
        return false;
    }
    return true;
}

void UserDocumentManager::SyncFlow::logIn(const DocumentInfo& sender, const std::string& uuid, bool checker) const {
    const bool anonymous = uuid.empty();
    manager.loginAs(sender, manager.appId_, anonymous ? "" : manager.snsType_, uuid,
                    anonymous ? "" : cloudPassword(uuid), checker, resumeAt(this, &SyncFlow::onLogin));
}

void UserDocumentManager::SyncFlow::onLogin(int status, Dictionary* reply) const {
    if (status != kStatusOk) {
        log::debug("login failed..");
    } else if (const CloudError error = errorOf(reply); error != CloudError::None) {
        reportLoginError(error);
    } else {
        manager.adoptIdentity(reply);
        if (!skipQuery) return fetch();
    }
    finish(status, reply);
}

void UserDocumentManager::SyncFlow::reportLoginError(CloudError error) const {
    using namespace cloud_texts;
    switch (error) {
    case CloudError::InvalidToken:
        if (askUser) return manager.showInvalidateTokenTip(nullptr);
        return log::debug("Invalidate user token");
    case CloudError::DailyLimit:
        if (askUser) return showCloudError(kError.localized(), kDailyLimit.localized());
        return log::debug(kDailyLimit.english);
    case CloudError::InvalidPassword: return log::debug("Invalidate password ...");
    default: return;
    }
}

void UserDocumentManager::SyncFlow::fetch() const {
    const ResultCallback next = resumeAt(this, &SyncFlow::onFetch);
    if (manager.query("", "", manager.dataKey_, next) == kRefused) failUnsent(next);
}

void UserDocumentManager::SyncFlow::onFetch(int status, Dictionary* reply) const {
    if (!succeeded(status, reply)) return finish(status, reply);
    // What a newer version of the game wrote must not be overwritten by this one.
    const int ownVersion = manager.documentVersion_;
    if (ownVersion != 0 && ownVersion < getDocumentVersion(reply->getString("val").c_str()))
        return finish(status, reply);
    upload();
}

void UserDocumentManager::SyncFlow::upload() const {
    if (manager.documentVersion_ != 0) {
        SNSFunction_setExtraInfo("document_version", std::to_string(manager.documentVersion_).c_str());
    }
    const std::string localCopy = manager.getGameDataString();
    const int counter = std::max(manager.getCnt(), 1);
    const ResultCallback next = [*this, counter](int status, Dictionary* reply) { onUpload(counter, status, reply); };
    if (manager.sync(counter, manager.dataKey_, localCopy, next) == kRefused) failUnsent(next);
}

void UserDocumentManager::SyncFlow::onUpload(int localCounter, int status, Dictionary* reply) const {
    if (status != kStatusOk) {
        log::debug("synchronizate data failed ...");
        return finish(status, nullptr);
    }
    if (errorOf(reply) != CloudError::None) return finish(kStatusFailed, reply);

    const int serverCounter = reply->getInt("cas", localCounter);
    if (serverCounter == kTakenOver) return yieldToOtherDevice();
    const std::string serverCopy = reply->getString("val");
    if (serverCounter <= localCounter || serverCopy.empty()) return finish(kStatusOk, nullptr);
    settleConflict(serverCounter, serverCopy);
}

void UserDocumentManager::SyncFlow::settleConflict(int serverCounter, const std::string& serverCopy) const {
    if (!askUser) {
        manager.adoptSave(serverCopy);
        SNSFunction_setCnt(serverCounter);
        log::debug("save data .. and reload ...");
        return finish(kStatusOk, nullptr);
    }
    const auto answer = [*this, serverCounter, serverCopy](int button, const char*) {
        if (button == kSecondButton) return keepLocalSave();
        SNSFunction_setCnt(saturatingAdd(serverCounter, 1));
        manager.adoptSave(serverCopy);
        log::debug("save data .. and reload ...");
        SNSFunction_exitGame();
    };
    manager.showReplaceLocalDocumentMessageBox(serverCopy, kAskToLoad, answer);
}

/// The server's copy keeps its document, and the local save moves into a new one.
void UserDocumentManager::SyncFlow::keepLocalSave() const {
    finish(kStatusOk, nullptr);
    manager.document_.clearLocal();
    manager.beginSyncWithServer(nullptr, "", /*askUser=*/true, /*firstCall=*/true, /*checker=*/false, -1,
                                /*skipQuery=*/false);
}

/// The game quits, so the flow never finishes.
void UserDocumentManager::SyncFlow::yieldToOtherDevice() const {
    SNSFunction_setNSDefaultString("kKickedPlayer", "1");
    manager.saveGameData("   ");
    manager.document_.clearLocal();
    SNSFunction_setKickedPlayer(true);
    SNSFunction_exitGame();
}

int UserDocumentManager::beginSyncWithServer(ResultCallback callback, const std::string& uuid, bool askUser,
                                             bool firstCall, bool checker, int /*unused*/, bool skipQuery) {
    const SyncFlow flow{*this, std::move(callback), askUser, skipQuery};
    if (!flow.begin(firstCall)) return kRefused;
    const bool otherAccount = !uuid.empty() && uuid != document_.uuidOfType(snsType_);
    if (!document_.getToken() || otherAccount) {
        flow.logIn(document_, uuid, checker);
    } else if (skipQuery) {
        syncing_ = false;
    } else {
        flow.fetch();
    }
    return kStarted;
}

void UserDocumentManager::logInAgain(ResultCallback callback, const std::string& uuid) {
    // The document keeps its old token until a new one has come. Without any, the next synchronisation would log in
    // anonymously and leave the account's document behind.
    const SyncFlow flow{*this, std::move(callback), /*askUser=*/true};
    if (flow.begin(/*firstCall=*/true)) flow.logIn(DocumentInfo(), uuid, /*checker=*/false);
}

void UserDocumentManager::syncData(ResultCallback callback, bool askUser, bool /*unused*/) {
    SyncFlow{*this, std::move(callback), askUser}.upload();
}

void UserDocumentManager::syncFinished(int status, Dictionary* reply, const ResultCallback& callback) {
    syncing_ = false;
    notify(callback, status, reply);
}

int UserDocumentManager::getDocumentVersion(const char* serverCopy) {
    return ServerCopy(orEmpty(serverCopy)).documentVersion;
}

int UserDocumentManager::updateDeviceToken() {
    const std::string deviceToken = SNSFunction_getDeviceToken().value_or("");
    return deviceToken.empty() ? kRefused : sync(0, "device_token", deviceToken, nullptr);
}

}  // namespace quorrix
