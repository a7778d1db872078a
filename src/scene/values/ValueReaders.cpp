// The two stored forms of a value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/files/Json.h"
#include "scene/core/JXABeziers.h"
#include "scene/core/JXACoder.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {
namespace {

/// What either form may say about a value besides its id and payload.
struct Links {
    // Left empty, a field means that the stored form says nothing and the link stays untouched.
    // That differs from a reference that is given but not found.
    std::optional<int> curve;
    std::optional<int> relatedNode;
    // Only a view, so the text behind it must live until link has run.
    std::optional<std::string_view> variable;
    std::optional<int> uniformLocation;
    bool keepOrigin = false;
};

/// A reference that resolves to nothing removes the link.
void link(JXAValue& value, const Links& links, JXAnimNode* player) {
    // Both the lookups and the tables belong to the player, so without one the value keeps just
    // its id and payload.
    if (!player) return;
    if (links.curve) value.setCurve(JXABeziers::beziersByIndex(*links.curve, player), player);
    if (links.relatedNode) value.setRelateNode(player->getNodeDataById(*links.relatedNode), player);
    if (links.variable) value.setVariable(player->getVariable(*links.variable), player);
    if (links.uniformLocation) value.setUniformLocation(*links.uniformLocation, player);
    // Passing the value as its own origin works because setOriginValue stores a copy, which
    // preserves the payload as it was loaded.
    if (links.keepOrigin) value.setOriginValue(&value, player);
}

// Only -1 stands for no reference; 0 is passed on as a real one.
std::optional<int> readReference(JXAData& data) {
    constexpr int kNoReference = -1;
    const int reference = data.readInt();
    return reference == kNoReference ? std::nullopt : std::optional(reference);
}

// Must consume exactly what was stored for the kind, or whatever is read next from the data is out
// of step.
std::unique_ptr<JXAValue> readPayload(JXAData& data, enValueType kind) {
    switch (kind) {
    case enValueType::Double: return std::make_unique<JXADouble>(data.readDouble());
    case enValueType::Float: return std::make_unique<JXAFloat>(data.readFloat());
    case enValueType::Int: return std::make_unique<JXAInt>(data.readInt());
    // A flag takes up a whole int in the data, and any value but 0 counts as true.
    case enValueType::Bool: return std::make_unique<JXABool>(data.readInt() != 0);
    case enValueType::String: return std::make_unique<JXAString>(data.readString());
    case enValueType::Rect: return std::make_unique<JXARect>(data.readRect());
    case enValueType::Size: return std::make_unique<JXASize>(data.readSize());
    case enValueType::Vec3: return std::make_unique<JXAVec3>(data.readVec3());
    case enValueType::Vec2: return std::make_unique<JXAVec2>(data.readVec2());
    case enValueType::Color4B: return std::make_unique<JXAColor4B>(data.readColor4B());
    case enValueType::Color3B: return std::make_unique<JXAColor3B>(data.readColor3B());
    case enValueType::Vec4: return std::make_unique<JXAVec4>(data.readVec4());
    // Mat4 ends up here as well, since this form has no reader for it. The caller checks for
    // failure before it touches the null.
    default: data.fail(concat("unknown kind of value ", kind)); return nullptr;
    }
}

// Sizes the number buffer, so a kind with more components must raise it or fromComponents would
// write past the end.
constexpr std::size_t kMaxComponents = 4;

/// How many elements of a JSON "v" array the payload takes.
std::size_t componentCount(enValueType kind) {
    switch (kind) {
    case enValueType::Size:
    case enValueType::Vec2: return 2;
    case enValueType::Vec3:
    case enValueType::Color3B: return 3;
    case enValueType::Rect:
    case enValueType::Color4B:
    case enValueType::Vec4: return kMaxComponents;
    // Covers single numbers and strings, but also kinds that cannot be read; fromNumbers turns
    // those down later.
    default: return 1;
    }
}

// Reads only as many numbers as the kind needs. Null for a kind that has no form in numbers.
std::unique_ptr<JXAValue> fromNumbers(enValueType kind, const std::array<double, kMaxComponents>& numbers) {
    const auto real = [&numbers](std::size_t i) { return static_cast<float>(numbers[i]); };
    // A component outside 0 to 255 wraps around: 300 becomes 44 and -1 becomes 255.
    const auto byte = [&numbers](std::size_t i) { return static_cast<std::uint8_t>(saturate<int>(numbers[i])); };
    switch (kind) {
    case enValueType::Double: return std::make_unique<JXADouble>(numbers[0]);
    case enValueType::Float: return std::make_unique<JXAFloat>(real(0));
    case enValueType::Int: return std::make_unique<JXAInt>(saturate<int>(numbers[0]));
    case enValueType::Bool: return std::make_unique<JXABool>(numbers[0] != 0);
    case enValueType::Rect: return std::make_unique<JXARect>(Rect{real(0), real(1), real(2), real(3)});
    case enValueType::Size: return std::make_unique<JXASize>(Size{real(0), real(1)});
    case enValueType::Vec3: return std::make_unique<JXAVec3>(Vec3{real(0), real(1), real(2)});
    case enValueType::Vec2: return std::make_unique<JXAVec2>(Vec2{real(0), real(1)});
    case enValueType::Color4B: return std::make_unique<JXAColor4B>(Color4B{byte(0), byte(1), byte(2), byte(3)});
    case enValueType::Color3B: return std::make_unique<JXAColor3B>(Color3B{byte(0), byte(1), byte(2)});
    case enValueType::Vec4: return std::make_unique<JXAVec4>(Vec4{real(0), real(1), real(2), real(3)});
    default: return nullptr;
    }
}

// Needs at least one component and at most kMaxComponents. The caller sees to both by passing
// exactly componentCount elements.
std::unique_ptr<JXAValue> fromComponents(enValueType kind, std::span<const JsonValue> components) {
    // Strings are handled first because their component is text, which the number loop would
    // reject.
    if (kind == enValueType::String) {
        const auto coded = json::asText(components.front());
        return coded ? std::make_unique<JXAString>(JXACoder::ASCIIToString(*coded)) : nullptr;
    }
    std::array<double, kMaxComponents> numbers{};
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto number = json::asNumber(components[i]);
        // One component that is not a number rejects the whole value rather than leaving a zero in
        // its place.
        if (!number) return nullptr;
        numbers[i] = *number;
    }
    return fromNumbers(kind, numbers);
}

}  // namespace

// The fields have a fixed order: kind, id, curve, node, a skipped text, variable, origin flag,
// uniform location and, last, the payload. Each read moves the data on, so even an unused field
// has to be read.
std::unique_ptr<JXAValue> JXAValue::createValue(JXAData& data, JXAnimNode* player) {
    const auto kind = static_cast<enValueType>(data.readInt());
    const int id = data.readInt();
    Links links;
    links.curve = readReference(data);
    links.relatedNode = readReference(data);
    data.readString();  // A text that only the editor uses.
    // Held in a local because links.variable only points into it; it has to outlive the call to
    // link.
    const std::string variable = data.readString();
    if (!variable.empty()) links.variable = variable;
    links.keepOrigin = data.readInt() != 0;
    links.uniformLocation = readReference(data);

    auto value = readPayload(data, kind);
    // One check covers all the reads above. It comes before link, so broken data leaves no entries
    // in the player's tables.
    if (data.failed()) return nullptr;
    // The id has to be set before linking, since the tables file each link under it.
    value->setId(id);
    link(*value, links, player);
    return value;
}

std::unique_ptr<JXAValue> JXAValue::createValue(const JsonValue& object, JXAnimNode* player) {
    const auto kindNumber = json::intAt(object, "t");
    if (!kindNumber) return nullptr;
    const auto kind = static_cast<enValueType>(*kindNumber);
    const auto components = json::elements(json::member(object, "v"));
    const std::size_t count = componentCount(kind);
    // Extra elements are cut off here, so the number buffer cannot overflow; too few of them
    // reject the value.
    auto value = components.size() < count ? nullptr : fromComponents(kind, components.first(count));
    if (!value) return nullptr;

    // Comes before link for the same reason as in the binary form. Without an "id" the value keeps
    // the one it was built with.
    if (const auto id = json::intAt(object, "id")) value->setId(*id);
    // One element beyond the payload is the uniform location: a Vec3 with "v" of [1, 2, 3, 7] has
    // location 7. With two or more extra, none is taken. Here -1 in "bid" or "rnid" is not read as
    // absent but looked up like any other number.
    const Links links{
        .curve = json::intAt(object, "bid"),
        .relatedNode = json::intAt(object, "rnid"),
        .variable = json::textAt(object, "var"),
        .uniformLocation = components.size() == count + 1 ? json::asInt(components.back()) : std::nullopt,
        .keepOrigin = json::intAt(object, "o") == 1,
    };
    link(*value, links, player);
    return value;
}

}  // namespace quorrix::JXANIM
