#include "cloud/RequestForm.h"

#include <array>
#include <charconv>

#include "BuildSettings.h"
#include "cloud/coders/Md5.h"
#include "data/URLEncode.h"
#include "engine/base/Text.h"
#include "platform/helper/TextPieces.h"

namespace quorrix {
namespace {

/// Unlike printf, this writes a point whatever locale the Java side has set.
std::string withSixDecimals(float number) {
    std::array<char, 64> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 6).ptr};
}

/// `UrlEncode` lets "%" through, which the server would read as the start of an escape.
std::string encodeValue(std::string value) { return URLEncode::UrlEncode(replace(value, "%", "%25")); }

}  // namespace

FormField::FormField(std::string_view key, float number) : key(key), value(withSixDecimals(number)) {}

Ptr<Dictionary> toParams(RequestForm form) {
    auto params = make<Dictionary>();
    for (const FormField& field : form) params->setString(field.key, field.value);
    return params;
}

void dictionaryToParamFieldString(const Dictionary& params, std::string& out) {
    const char* separator = "";
    for (const auto& [key, value] : params) {
        if (const auto* text = dynamic_cast<const String*>(value.get())) {
            out += concat(separator, key, "=", encodeValue(text->value()));
            separator = "&";
        }
    }
}

std::string cloudPassword(std::string_view uuid) { return md5Hex(concat(uuid, settings::kCloudPasswordSalt)); }

}  // namespace quorrix
