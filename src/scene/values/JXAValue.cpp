/*
 * Builds property values from a kind and an untyped payload, reads them back through getters and
 * formats them as text. The kind steers all of this: createValue picks the class by it, and cast
 * compares it before converting the pointer, so a getter of the wrong kind ends in a fallback and
 * not in an error. The number getters share doubleValue, and toString is built on the getters.
 * Run-time ids come from one counter without a lock, so values must not be made on several threads
 * at once.
 */
#include "scene/values/JXAValue.h"

#include <array>
#include <charconv>
#include <limits>
#include <span>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Numbers.h"

namespace quorrix::JXANIM {
namespace {

int nextRunTimeId() {
    constexpr int kFirst = -100;
    static int next = kFirst;
    const int id = next;
    // Ids run -100, -101 and so on. After the smallest int the count restarts at -100, because one
    // more step down would overflow; from then on ids can repeat.
    next = id == std::numeric_limits<int>::min() ? kFirst : id - 1;
    return id;
}

template <typename Value>
std::unique_ptr<JXAValue> makeFrom(const void* payload) {
    using Payload = typename Value::PayloadType;
    // The pointer carries no type, so the caller must make sure that it points to this kind's
    // PayloadType. Null gives an empty payload, such as 0, false or an empty text.
    return std::make_unique<Value>(payload ? *static_cast<const Payload*>(payload) : Payload{});
}

template <typename Value>
typename Value::PayloadType payloadOr(const JXAValue& value, typename Value::PayloadType fallback) {
    const Value* typed = Value::cast(&value);
    return typed ? typed->get() : fallback;
}

constexpr int kDecimals = 6;
constexpr int kMatrixDecimals = 4;

std::string fixed(double number, int decimals) {
    // Room for the longest result: the largest double has 309 digits before the point, which with
    // a sign, the point and 6 decimals makes 317 characters, and the buffer holds 308 + 12 = 320.
    // That is why the error code is not looked at; more than 9 decimals would not fit.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * kDecimals> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed, decimals);
    return {buffer.data(), result.ptr};
}

std::string braced(std::span<const float> numbers, int decimals) {
    std::string text;
    // The text is empty only before the first number, so that one gets the brace and the later
    // ones a comma.
    for (const float number : numbers) text += (text.empty() ? "{" : ",") + fixed(number, decimals);
    return text + "}";
}

template <typename... Numbers>
std::string listOf(Numbers... numbers) {
    const std::array floats{static_cast<float>(numbers)...};
    // Decimals are left out only if every argument is of an integral type: the ints 1 and 2 give
    // {1,2}, while the floats 1 and 2.5 give {1.000000,2.500000}.
    return braced(floats, (std::is_integral_v<Numbers> && ...) ? 0 : kDecimals);
}

std::string textOf(const Rect& rect) { return listOf(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height); }
std::string textOf(Size size) { return listOf(size.width, size.height); }
std::string textOf(Vec2 v) { return listOf(v.x, v.y); }
std::string textOf(const Vec3& v) { return listOf(v.x, v.y, v.z); }
std::string textOf(const Vec4& v) { return listOf(v.x, v.y, v.z, v.w); }
std::string textOf(Color3B color) { return listOf(color.r, color.g, color.b); }
std::string textOf(Color4B color) { return listOf(color.r, color.g, color.b, color.a); }
std::string textOf(const Mat4& matrix) {
    // glm keeps a matrix column by column, so the 16 numbers come out in that order, not row by
    // row.
    return braced({glm::value_ptr(matrix), sizeof(Mat4) / sizeof(float)}, kMatrixDecimals);
}

}  // namespace

JXAValue::JXAValue() : id_(nextRunTimeId()) {}

std::unique_ptr<JXAValue> JXAValue::createValue(enValueType kind, const void* payload) {
    switch (kind) {
    case enValueType::Double: return makeFrom<JXADouble>(payload);
    case enValueType::Float: return makeFrom<JXAFloat>(payload);
    case enValueType::Int: return makeFrom<JXAInt>(payload);
    case enValueType::Bool: return makeFrom<JXABool>(payload);
    case enValueType::String: return makeFrom<JXAString>(payload);
    case enValueType::Rect: return makeFrom<JXARect>(payload);
    case enValueType::Size: return makeFrom<JXASize>(payload);
    case enValueType::Vec3: return makeFrom<JXAVec3>(payload);
    case enValueType::Vec2: return makeFrom<JXAVec2>(payload);
    case enValueType::Color4B: return makeFrom<JXAColor4B>(payload);
    case enValueType::Color3B: return makeFrom<JXAColor3B>(payload);
    case enValueType::Vec4: return makeFrom<JXAVec4>(payload);
    // Mat4 ends here, as does a number outside the enum, so callers must check for null.
    default: return nullptr;
    }
}

// A double holds every float and every int exactly, so the other conversions can go through it.
double JXAValue::doubleValue() const {
    switch (type()) {
    case enValueType::Double: return JXADouble::cast(this)->get();
    case enValueType::Float: return JXAFloat::cast(this)->get();
    case enValueType::Int: return JXAInt::cast(this)->get();
    case enValueType::Bool: return JXABool::cast(this)->get() ? 1 : 0;
    default: return 0;
    }
}

float JXAValue::floatValue() const { return static_cast<float>(doubleValue()); }
// A plain cast is undefined for a double beyond the range of int, such as 3e9.
int JXAValue::intValue() const { return saturate<int>(doubleValue()); }
bool JXAValue::boolValue() const { return doubleValue() != 0; }

const std::string& JXAValue::stringValue() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kEmpty;
    const JXAString* text = JXAString::cast(this);
    return text ? text->get() : kEmpty;
}

Rect JXAValue::rectValue() const { return payloadOr<JXARect>(*this, {}); }
Size JXAValue::sizeValue() const { return payloadOr<JXASize>(*this, {}); }
Vec2 JXAValue::vec2Value() const { return payloadOr<JXAVec2>(*this, Vec2{0}); }
Vec3 JXAValue::vec3Value() const { return payloadOr<JXAVec3>(*this, Vec3{0}); }
Vec4 JXAValue::vec4Value() const { return payloadOr<JXAVec4>(*this, Vec4{0}); }
Mat4 JXAValue::mat4Value() const { return payloadOr<JXAMat4>(*this, Mat4{0}); }
Color4B JXAValue::color4BValue() const { return payloadOr<JXAColor4B>(*this, withAlpha(kBlack)); }
Color3B JXAValue::color3BValue() const { return payloadOr<JXAColor3B>(*this, kBlack); }

const JXAValue& orZero(const JXAValue* value) {
    // One int serves every getter: the number getters read its 0, and the others fall back because
    // the kind differs.
    static const JXAInt kZero(0);
    return value ? *value : kZero;
}

std::string JXAValue::toString() const {
    switch (type()) {
    case enValueType::Double:
    // Six decimals round small numbers away: 1e-7 gives 0.000000.
    case enValueType::Float: return fixed(doubleValue(), kDecimals);
    case enValueType::Int: return std::to_string(intValue());
    case enValueType::Bool: break;
    case enValueType::String: return stringValue();
    case enValueType::Rect: return textOf(rectValue());
    case enValueType::Size: return textOf(sizeValue());
    case enValueType::Vec3: return textOf(vec3Value());
    case enValueType::Vec2: return textOf(vec2Value());
    case enValueType::Color4B: return textOf(color4BValue());
    case enValueType::Color3B: return textOf(color3BValue());
    case enValueType::Vec4: return textOf(vec4Value());
    case enValueType::Mat4: return textOf(mat4Value());
    }
    return {};
}

}  // namespace quorrix::JXANIM
