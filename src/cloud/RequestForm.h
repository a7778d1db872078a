#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

/// One parameter of a request. Every value travels as a text.
struct FormField {
    FormField(std::string_view key, std::string_view text) : key(key), value(text) {}
    FormField(std::string_view key, int number) : key(key), value(std::to_string(number)) {}
    /// With six decimals.
    FormField(std::string_view key, float number);

    std::string_view key;
    std::string value;
};

/// A request's parameters, in the order in which they are signed and sent.
using RequestForm = std::initializer_list<FormField>;

Ptr<Dictionary> toParams(RequestForm form);

/// Appends the text entries of `params` as "key=value" pairs joined by "&", with the values URL-encoded.
void dictionaryToParamFieldString(const Dictionary& params, std::string& out);

/// The password of a social account.
std::string cloudPassword(std::string_view uuid);

}  // namespace quorrix
