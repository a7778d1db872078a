#pragma once

#ifndef RAPIDJSON_NOMEMBERITERATORCLASS
#define RAPIDJSON_NOMEMBERITERATORCLASS
#endif
#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorrix {

using JsonDocument = rapidjson::Document;
using JsonValue = rapidjson::Value;
using JsonAllocator = rapidjson::Document::AllocatorType;

/// Type-checked access to JSON. RapidJSON aborts on a value of the wrong type; here such a value reads as absent.
namespace json {

/// Parses without recursion, so that deep nesting cannot exhaust the stack.
bool parse(std::string_view text, JsonDocument& document);
std::string print(const JsonValue& value);

/// The member, or a JSON null when `object` is no object or has no such member.
const JsonValue& member(const JsonValue& object, const char* key);
/// Empty unless the value is an array.
std::span<const JsonValue> elements(const JsonValue& value);
/// Empty unless the value is an object.
std::span<const JsonValue::Member> members(const JsonValue& value);

std::optional<int> asInt(const JsonValue& value);
std::optional<double> asNumber(const JsonValue& value);
std::optional<std::string_view> asText(const JsonValue& value);
std::string_view nameOf(const JsonValue::Member& member);

inline std::optional<int> intAt(const JsonValue& object, const char* key) { return asInt(member(object, key)); }
inline std::optional<double> numberAt(const JsonValue& object, const char* key) {
    return asNumber(member(object, key));
}
inline std::optional<std::string_view> textAt(const JsonValue& object, const char* key) {
    return asText(member(object, key));
}

/// A JSON string that holds its own copy of `text`.
JsonValue makeText(std::string_view text, JsonAllocator& allocator);
/// Appends a member to an object, copying the key.
void add(JsonValue& object, std::string_view key, JsonValue value, JsonAllocator& allocator);

}  // namespace json
}  // namespace quorrix
