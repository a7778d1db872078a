// Binding the document to a social account. If the account has a document of its own, the player chooses between them.

#include <string>
#include <utility>

#include "cloud/UserDocumentManager.h"
#include "cloud/flows/CloudTexts.h"
#include "cloud/flows/FlowSteps.h"
#include "engine/base/Log.h"
#include "platform/facade/Storage.h"

namespace quorrix {
namespace {

/// The name travels with the save, so that another device can say whose save it offers.
void storeUserName(const std::string& userName) {
    if (userName.empty()) return;
    SNSFunction_setExtraInfo("sns_user_name", strToBase64(userName).c_str());
    SNSFunction_saveGameData();
    log::debug(userName, " saved to extra info ...");
}

}  // namespace

class UserDocumentManager::BindFlow {
public:
    UserDocumentManager& manager;
    ResultCallback callback;
    std::string type;
    std::string uuid;
    std::string userName;

    void start() const;

private:
    void onBind(int status, Dictionary* reply) const;
    void onAccountLogin(int status, Dictionary* reply) const;
    void onProbe(const Ptr<Dictionary>& account, int status, const Ptr<Dictionary>& reply) const;
    void onChoice(int button, const Ptr<Dictionary>& account, const Ptr<Dictionary>& probeReply) const;
    void onRelate(int status, Dictionary* reply) const;
    bool isOwnDocument(const Dictionary& account) const;
    void end(int status, Dictionary* reply) const;
};

void UserDocumentManager::BindFlow::start() const {
    const ResultCallback next = resumeAt(this, &BindFlow::onBind);
    if (!manager.document_.getToken()) return failUnsent(next);
    manager.bind(type, uuid, cloudPassword(uuid), /*unique=*/true, next);
}

void UserDocumentManager::BindFlow::onBind(int status, Dictionary* reply) const {
    if (status != kStatusOk) return end(status, reply);
    switch (errorOf(reply)) {
    case CloudError::None:
        manager.adoptIdentity(reply);
        storeUserName(userName);
        log::debug("bind success ...");
        break;
    case CloudError::AuthBinded:
        manager.login(manager.appId_, type, uuid, cloudPassword(uuid), 0, resumeAt(this, &BindFlow::onAccountLogin));
        return;
    case CloudError::InvalidToken: manager.showInvalidateTokenTip(nullptr); break;
    case CloudError::InvalidPassword: log::debug("Invalid Password."); break;
    case CloudError::DataBinded: log::debug("Current document is bound, binding failed."); break;
    default: break;
    }
    end(status, reply);
}

void UserDocumentManager::BindFlow::onAccountLogin(int status, Dictionary* reply) const {
    if (status != kStatusOk) return end(status, reply);
    switch (errorOf(reply)) {
    case CloudError::None:
        if (isOwnDocument(*reply)) break;
        return manager.probe(reply, [*this, account = Ptr(reply)](int probeStatus, Dictionary* probeReply) {
            onProbe(account, probeStatus, probeReply);
        });
    case CloudError::InvalidToken: manager.showInvalidateTokenTip(nullptr); break;
    case CloudError::InvalidPassword: log::debug("Invalidate password ..."); break;
    case CloudError::DailyLimit: showCloudError(cloud_texts::kError.english, cloud_texts::kDailyLimit.english); break;
    default: break;
    }
    end(status, reply);
}

bool UserDocumentManager::BindFlow::isOwnDocument(const Dictionary& account) const {
    const Number* id = account.get<Number>("uid");
    return id != nullptr && manager.document_.getDocumentId() == std::to_string(id->intValue());
}

void UserDocumentManager::BindFlow::onProbe(const Ptr<Dictionary>& account, int status,
                                            const Ptr<Dictionary>& reply) const {
    if (status != kStatusOk) log::debug("synchronizate data failed ..");
    const std::string serverCopy = reply->getString("val");
    if (!succeeded(status, reply) || !reply->get<Number>("cas") || serverCopy.empty()) return end(status, reply);
    manager.showReplaceLocalDocumentMessageBox(
        serverCopy, kAskToLoad, [*this, account, reply](int button, const char*) { onChoice(button, account, reply); });
}

void UserDocumentManager::BindFlow::onChoice(int button, const Ptr<Dictionary>& account,
                                             const Ptr<Dictionary>& probeReply) const {
    end(button, probeReply);
    if (button == kFirstButton) {
        manager.adoptIdentity(account);
        manager.adoptSave(probeReply->getString("val"));
        log::debug("save data .. and exit..");
        SNSFunction_exitGame();
    } else if (button == kSecondButton) {
        manager.relate(type, uuid, cloudPassword(uuid), false, resumeAt(this, &BindFlow::onRelate));
    }
}

void UserDocumentManager::BindFlow::onRelate(int status, Dictionary* reply) const {
    if (!succeeded(status, reply)) return;
    manager.adoptIdentity(reply);
    storeUserName(userName);
}

void UserDocumentManager::BindFlow::end(int status, Dictionary* reply) const {
    manager.binding_ = false;
    notify(callback, status, reply);
}

int UserDocumentManager::bindSNSId(const std::string& uuid, const std::string& userName, ResultCallback callback,
                                   const std::string& type) {
    if (!configured_) return kRefused;
    const BindFlow flow{*this, std::move(callback), type.empty() ? snsType_ : type, uuid, userName};
    if (!uuid.empty() && document_.uuidOfType(flow.type) == uuid) {
        storeUserName(userName);
        log::debug("Document has been bound.");
        return kRefused;
    }
    if (std::exchange(binding_, true)) return kRefused;
    flow.start();
    return kStarted;
}

void UserDocumentManager::probe(const Dictionary* identity, const ResultCallback& callback) {
    DocumentInfo other;
    dictToDocumentInfo(identity, &other);
    if (!other.getToken() || sync(1, dataKey_, "", &other, callback) == kRefused) failUnsent(callback);
}

}  // namespace quorrix
