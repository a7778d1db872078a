#pragma once

#include <string>
#include <string_view>

#include "engine/base/OptionalText.h"
#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

/// The identity of one document on the cloud-save server. Token, secret and passport must never reach the log.
class DocumentInfo {
public:
    /// Takes the stored document: the preference, or else the Java side's file. A text that does not parse is empty.
    void readFromLocal();
    void saveToLocal() const;
    /// Forgets the document here and in both stores.
    void clearLocal();

    /// Takes over those identity fields that the reply has.
    void merge(const Dictionary& reply);

    OptionalText getDocumentId() const { return fields_->findString("documentId"); }
    OptionalText getToken() const { return fields_->findString("token"); }
    OptionalText getSecret() const { return fields_->findString("secret"); }
    OptionalText getPassport() const { return fields_->findString("passport"); }
    /// Whether there is a token that is not empty.
    bool isLoggedIn() const;
    /// The first bound social account of this type, or the empty text.
    std::string uuidOfType(std::string_view type) const;

private:
    Ptr<Dictionary> fields_ = make<Dictionary>();
};

std::string strToBase64(std::string_view text);
/// The decoded bytes up to the first zero; empty when the text is not Base64.
std::string base64ToStr(std::string_view text);

}  // namespace quorrix
