/*
 * Loads a file once and then hands out its values by expected type, noting a mismatch instead of
 * stopping. Each reader runs its value through the same check and returns something usable either
 * way, so a caller can read everything and test the outcome once at the end.
 */
#include "engine/files/JsonFile.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace quorrix {

JsonFile::JsonFile(std::string_view kind, std::string_view name) : label_(concat(kind, " ", name)) {
    const std::optional<std::string> text = Files::instance().read(name);
    if (!text) {
        log::missing(kind, name);
        // Set directly, not through `refuse`, because the missing file has just been logged.
        sound_ = false;
    } else if (!json::parse(*text, document_) || !document_.IsObject()) {
        refuse("it is not a JSON object");
    }
}

void JsonFile::refuse(std::string_view reason) {
    // The exchange lets only the first reason through to the log.
    if (std::exchange(sound_, false)) log::error("cannot read ", label_, ": ", reason);
}

void JsonFile::expect(bool fits, const JsonValue& value, std::string_view what) {
    if (!fits && !value.IsNull()) refuse(concat("something else stands where ", what, " belongs"));
}

std::span<const JsonValue> JsonFile::list(const JsonValue& value) {
    expect(value.IsArray(), value, "a list");
    return json::elements(value);
}

std::span<const JsonValue::Member> JsonFile::members(const JsonValue& value) {
    expect(value.IsObject(), value, "an object");
    return json::members(value);
}

std::string JsonFile::text(const JsonValue& value) {
    expect(value.IsString(), value, "a text");
    return std::string(json::asText(value).value_or(""));
}

float JsonFile::number(const JsonValue& value) {
    // The range is checked before the cast, which is undefined for a double beyond float: 1e39 is
    // refused, as the largest float is about 3.4e38.
    const bool fits = value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max();
    expect(fits, value, "a number");
    return fits ? static_cast<float>(value.GetDouble()) : 0;
}

}  // namespace quorrix
