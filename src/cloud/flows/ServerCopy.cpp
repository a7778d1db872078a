#include "cloud/flows/ServerCopy.h"

#include <string>

#include "cloud/DocumentInfo.h"
#include "data/JsonConverter.h"
#include "engine/base/Text.h"

namespace quorrix {
namespace {

constexpr size_t kPrefixLength = 36;

OptionalText ownerOf(const Dictionary& extInfo) {
    const OptionalText name = extInfo.findString("sns_user_name");
    if (!name) return extInfo.findString("uid");
    const std::string decoded = base64ToStr(*name);
    return decoded.empty() ? name : decoded;
}

}  // namespace

ServerCopy::ServerCopy(std::string_view text) {
    if (text.size() > kPrefixLength) text.remove_prefix(kPrefixLength);
    const Ptr<Dictionary> copy = JsonConverter::dictionaryFrom(std::string(text));
    const Dictionary* extInfo = copy ? copy->get<Dictionary>("extInfo") : nullptr;
    if (extInfo == nullptr) return;
    documentVersion = leadingInt(extInfo->getString("document_version"));
    owner = ownerOf(*extInfo);
    gameData = copy->findString(copy->contains("gameData") ? "gameData" : "data");
}

}  // namespace quorrix
