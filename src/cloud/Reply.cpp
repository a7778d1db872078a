/*
 * Turns an HTTP reply into a dictionary that is never null, empty on failure, and its "ret" text
 * into the error that callers test.
 */
#include "cloud/Reply.h"

#include <utility>

#include "data/JsonConverter.h"

namespace quorrix {
namespace {

constexpr std::pair<std::string_view, CloudError> kErrorNames[] = {
    {"", CloudError::None},
    {"INVALID_TOKEN", CloudError::InvalidToken},
    {"INVALID_PASSWORD", CloudError::InvalidPassword},
    {"INVALID_PASSPORT", CloudError::InvalidPassport},
    {"AUTH_BINDED", CloudError::AuthBinded},
    {"DATA_BINDED", CloudError::DataBinded},
    {"DAILY_LIMIT", CloudError::DailyLimit},
    {"INVALID_SIG", CloudError::InvalidSig},
    {"DEVICE_LIMIT", CloudError::DeviceLimit},
};

}  // namespace

CloudError stringToErrorCode(std::string_view ret) {
    // The match is exact, case included: "DAILY_LIMIT" is found, "daily_limit" falls through to
    // `Unknown`.
    for (const auto& [name, error] : kErrorNames) {
        if (name == ret) return error;
    }
    return CloudError::Unknown;
}

CloudError errorOf(const Dictionary* reply) {
    return reply ? stringToErrorCode(reply->getString("ret")) : CloudError::None;
}

bool succeeded(int status, const Dictionary* reply) {
    // Both tests are needed: a reply with "ret" as "INVALID_TOKEN" can arrive with status 0, yet
    // it is no success.
    return status == kStatusOk && errorOf(reply) == CloudError::None;
}

Ptr<Dictionary> parseReply(std::int64_t httpCode, const OptionalText& body) {
    const Ptr<Dictionary> reply = httpCode == kHttpOk && body ? JsonConverter::dictionaryFrom(*body) : nullptr;
    return reply ? reply : make<Dictionary>();
}

}  // namespace quorrix
