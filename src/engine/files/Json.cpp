/*
 * Wraps RapidJSON so that each read checks the type first and answers with a null, an empty span
 * or no value instead of asserting. Because a failed lookup gives a null that can itself be looked
 * into, calls can be chained without checks in between. Spans and text views point into the JSON
 * value and last only as long as it stays unchanged.
 */
#include "engine/files/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace quorrix::json {

bool parse(std::string_view text, JsonDocument& document) {
    // An empty view may carry a null pointer, which the parser must not be given.
    if (text.empty()) return false;
    return !document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError();
}

std::string print(const JsonValue& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

const JsonValue& member(const JsonValue& object, const char* key) {
    // One lasting null lets a reference be returned when there is nothing to refer to.
    static const JsonValue kNull;
    if (!object.IsObject()) return kNull;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? kNull : found->value;
}

std::span<const JsonValue> elements(const JsonValue& value) {
    if (!value.IsArray()) return {};
    return {value.Begin(), value.Size()};
}

std::span<const JsonValue::Member> members(const JsonValue& value) {
    if (!value.IsObject()) return {};
    // The span needs plain pointers, which the member iterators are because of the macro set in
    // the header.
    return {value.MemberBegin(), value.MemberCount()};
}

std::optional<int> asInt(const JsonValue& value) {
    // Fails for 1.0, which is parsed as a double, and for 3000000000, which does not fit an int.
    if (!value.IsInt()) return std::nullopt;
    return value.GetInt();
}

std::optional<double> asNumber(const JsonValue& value) {
    if (!value.IsNumber()) return std::nullopt;
    return value.GetDouble();
}

std::optional<std::string_view> asText(const JsonValue& value) {
    if (!value.IsString()) return std::nullopt;
    return value.GetString();
}

std::string_view nameOf(const JsonValue::Member& member) { return member.name.GetString(); }

JsonValue makeText(std::string_view text, JsonAllocator& allocator) {
    if (text.empty()) return JsonValue(rapidjson::kStringType);
    return JsonValue(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

// Turns a value that is not an object, such as a fresh null, into an empty object first. It does
// not look for an existing member of the same name.
void add(JsonValue& object, std::string_view key, JsonValue value, JsonAllocator& allocator) {
    if (!object.IsObject()) object.SetObject();
    JsonValue name = makeText(key, allocator);
    object.AddMember(name, value, allocator);
}

}  // namespace quorrix::json
