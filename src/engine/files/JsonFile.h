#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/files/Json.h"

namespace quorrix {

/// One of the engine's JSON files while it is being checked. The first thing wrong with it is logged, with the file's
/// name; reading may go on after that, and the reader asks `isSound` before it adopts anything.
class JsonFile {
public:
    /// Reads the file from the search paths. `kind` is what the log calls it.
    JsonFile(std::string_view kind, std::string_view name);

    const JsonValue& top() const { return document_; }
    bool isSound() const { return sound_; }
    void refuse(std::string_view reason);

    // A null reads as empty; a value of another type does too, and refuses the file.

    std::span<const JsonValue> list(const JsonValue& value);
    std::span<const JsonValue::Member> members(const JsonValue& value);
    std::string text(const JsonValue& value);
    /// Refuses what single precision cannot hold as well.
    float number(const JsonValue& value);

private:
    void expect(bool fits, const JsonValue& value, std::string_view what);

    std::string label_;
    JsonDocument document_;
    bool sound_ = true;
};

}  // namespace quorrix
