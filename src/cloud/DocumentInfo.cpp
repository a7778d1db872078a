/*
 * Keeps the cloud identity as one dictionary that is merged with server replies and stored as JSON
 * in two local places. A change made by `merge` stays in memory until `saveToLocal` runs.
 * `fields_` is never left null, because the other methods use it unchecked.
 */
#include "cloud/DocumentInfo.h"

#include "data/JsonConverter.h"
#include "engine/base/Base64.h"
#include "platform/facade/Storage.h"

namespace quorrix {
namespace {

constexpr const char* kPreference = "document_info_json";

void store(const std::string& json) {
    SNSFunction_saveDocumentJson(json.c_str());
    SNSFunction_setNSDefaultString(kPreference, json.c_str());
}

}  // namespace

void DocumentInfo::readFromLocal() {
    std::string json = SNSFunction_getNSDefaultString(kPreference).value_or("");
    if (json.empty()) json = SNSFunction_readDocumentJson();
    fields_ = JsonConverter::dictionaryFrom(json);
    if (!fields_) fields_ = make<Dictionary>();
}

void DocumentInfo::saveToLocal() const { store(JsonConverter::strFrom(fields_)); }

void DocumentInfo::clearLocal() {
    fields_ = make<Dictionary>();
    store("");
}

void DocumentInfo::merge(const Dictionary& reply) {
    // The number is kept as a text, 42 as "42", since `getDocumentId` looks for a text.
    if (const Number* uid = reply.get<Number>("uid")) fields_->setString("documentId", std::to_string(uid->intValue()));
    for (const char* key : {"token", "secret", "passport"}) {
        // A field that the reply lacks keeps its old value.
        if (String* text = reply.get<String>(key)) fields_->set(key, text);
    }
    if (Array* auths = reply.get<Array>("auths")) fields_->set("auths", auths);
}

bool DocumentInfo::isLoggedIn() const { return !fields_->getString("token").empty(); }

std::string DocumentInfo::uuidOfType(std::string_view type) const {
    const Array* auths = fields_->get<Array>("auths");
    for (int i = 0; auths != nullptr && i < auths->size(); ++i) {
        const Dictionary* auth = auths->at<Dictionary>(i);
        if (auth != nullptr && auth->findString("type") == type) return auth->getString("uuid");
    }
    return {};
}

std::string strToBase64(std::string_view text) { return base64Encode(text); }

std::string base64ToStr(std::string_view text) {
    const std::string bytes = base64Decode(text).value_or("");
    // Without a zero byte `find` gives `npos`, and `substr` then returns all of the bytes.
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace quorrix
