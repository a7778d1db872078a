/*
 * Holds the player's cloud identity and sends signed requests for it. `setConfig` loads the stored
 * document and sets the app id that later requests rely on. A request then goes from `send` or
 * `sendIfLoggedIn` to `postRequest`, which adds the token, signs the parameters, posts them, and
 * hands the parsed reply to the callback. `adoptIdentity` merges such a reply into the document
 * and stores it.
 */
#include "cloud/UserDocumentManager.h"

#include <utility>

#include "BuildSettings.h"
#include "cloud/XHttpClient.h"
#include "data/JsonConverter.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "platform/facade/Device.h"
#include "platform/facade/Storage.h"

namespace quorrix {
namespace {

const char* endpoint() {
    // Lower-casing lets "CN" and "cn" both choose the China server; an unknown country takes the
    // other one.
    return toLower(SNSFunction_getOriginCountryCode().value_or("")) == "cn" ? settings::kCloudUrlChina
                                                                            : settings::kCloudUrl;
}

std::string signedBody(const Dictionary& params, const std::string& signingKey) {
    std::string body;
    dictionaryToParamFieldString(params, body);
    // The signature covers the JSON form of the parameters, not the URL-encoded body, so both must
    // come from the same dictionary.
    const std::string json = JsonConverter::strFrom(&params);
    if (const OptionalText sig = SNSFunction_httpParametersEncode(signingKey.c_str(), json.c_str())) {
        body += "&sig=" + *sig;
    }
    return body;
}

}  // namespace

UserDocumentManagerDelegate::~UserDocumentManagerDelegate() {
    UserDocumentManagerDelegate*& current = UserDocumentManager::getInstance()->delegate_;
    // A delegate that dies clears only a pointer to itself; one installed since stays in place.
    if (current == this) current = nullptr;
}

UserDocumentManager* UserDocumentManager::getInstance() {
    static Immortal<Ptr<UserDocumentManager>> instance(make<UserDocumentManager>());
    return *instance;
}

void UserDocumentManager::setConfig(std::string appId, std::string snsType, int documentVersion,
                                    UserDocumentManagerDelegate* delegate) {
    appId_ = std::move(appId);
    snsType_ = std::move(snsType);
    document_.readFromLocal();
    delegate_ = delegate;
    documentVersion_ = documentVersion;
    configured_ = true;
}

// The document

int UserDocumentManager::getDocumentId() const {
    const OptionalText id = document_.getDocumentId();
    // The document keeps the id as a text: "42" gives 42, and -1 stands for no configuration,
    // token or id.
    return configured_ && document_.getToken() && id ? leadingInt(*id) : -1;
}

std::string UserDocumentManager::getSerialNumber() const {
    return configured_ && document_.getToken() ? document_.getPassport().value_or("") : "";
}

void UserDocumentManager::dictToDocumentInfo(const Dictionary* reply, DocumentInfo* document) {
    if (reply == nullptr || document == nullptr) return;
    documentId_ = reply->getInt("uid", documentId_);
    document->merge(*reply);
}

void UserDocumentManager::adoptIdentity(const Dictionary* reply) {
    dictToDocumentInfo(reply, &document_);
    document_.saveToLocal();
}

void UserDocumentManager::clearLocalToken() { document_.clearLocal(); }

void UserDocumentManager::clearLocalData() {
    if (configured_) document_.clearLocal();
}

// The Java side's copy of the save

int UserDocumentManager::getCnt() const { return SNSFunction_getCnt(); }
std::string UserDocumentManager::getGameDataString() const { return SNSFunction_getGameDataString().value_or(""); }
void UserDocumentManager::saveGameData(const std::string& serverCopy) { SNSFunction_saveGameData(serverCopy.c_str()); }
void UserDocumentManager::loadGameData() { SNSFunction_loadGameData(); }

void UserDocumentManager::adoptSave(const std::string& serverCopy) {
    // The save comes first so that the load that follows finds the server's copy.
    saveGameData(serverCopy);
    loadGameData();
}

// The request layer

int UserDocumentManager::postRequest(Text path, Ptr<Dictionary> params, const DocumentInfo* document,
                                     ResultCallback callback) {
    const OptionalText token = document ? document->getToken() : std::nullopt;
    // Only a login may go out without a token; any other request stops here, and its callback is
    // not called.
    if (!token && path != "auth/login") return kRefused;
    if (!params) params = make<Dictionary>();
    // Set before signing, so that the token is part of what the signature covers.
    if (token) params->setString("token", *token);

    const std::string url = concat(endpoint(), path);
    // The document's secret signs the request; without one the app id takes its place.
    const std::string body = signedBody(*params, document ? document->getSecret().value_or(appId_) : appId_);
    make<XHttpClient>()->postRequestAsync(url, body, [callback = std::move(callback)](int, XHttpClient* client) {
        const Ptr<Dictionary> reply = parseReply(client->getResponseCode(), client->getResponseData());
        // An empty dictionary stands for a bad HTTP code, a body that does not parse and a bare
        // "{}" alike, so all three fail.
        notify(callback, reply->empty() ? kStatusFailed : kStatusOk, reply.get());
    });
    return kStarted;
}

int UserDocumentManager::send(Text path, RequestForm form, ResultCallback callback) {
    postRequest(path, toParams(form), &document_, std::move(callback));
    return kStarted;
}

int UserDocumentManager::sendIfLoggedIn(Text path, RequestForm form, ResultCallback callback) {
    return document_.isLoggedIn() ? send(path, form, std::move(callback)) : kRefused;
}

void UserDocumentManager::responseCallBackWithData(Ref* /*sender*/, const TaggedResponse* response) {
    if (response == nullptr) return;
    // `extract` takes the entry out, so its callback runs once at most and a repeated reply finds
    // nothing to call.
    if (const auto pending = pendingCallbacks_.extract(response->tag)) {
        notify(pending.mapped(), response->code == kHttpOk ? kStatusOk : kStatusFailed,
               parseReply(response->code, response->data).get());
    }
}

}  // namespace quorrix
