// How each kind of value is blended and compared.

#include <cstdint>
#include <type_traits>

#include "engine/base/Numbers.h"
#include "scene/core/JXABeziers.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {
namespace {

// Lies outside the -1, 0 and 1 that order gives for comparable payloads, so a caller can tell
// unlike kinds from a smaller value.
constexpr int kIncomparable = -2;

float mix(float t, float from, float to) { return linear_interoption(t, from, to); }

/// A curve may overshoot; the channel then wraps around.
std::uint8_t mixChannel(float t, std::uint8_t from, std::uint8_t to) {
    // From 200 to 240 at t = 1.5 the mix is 260, which is stored as 4. The step through int
    // matters: casting an out-of-range float straight to a byte is undefined.
    return static_cast<std::uint8_t>(saturate<int>(mix(t, from, to)));
}

template <typename Vector>
Vector mixVectors(float t, Vector from, const Vector& to) {
    for (int i = 0; i < Vector::length(); ++i) from[i] = mix(t, from[i], to[i]);
    return from;
}

// One overload per kind: the payload at `t` of the way to `next`, which is read as that kind.

double toward(float t, double from, const JXAValue& next) {
    // The blend runs in float, so a double keeps only about seven significant digits, even at t =
    // 0.
    return mix(t, static_cast<float>(from), next.floatValue());
}
float toward(float t, float from, const JXAValue& next) { return mix(t, from, next.floatValue()); }
Vec2 toward(float t, Vec2 from, const JXAValue& next) { return mixVectors(t, from, next.vec2Value()); }
Vec3 toward(float t, const Vec3& from, const JXAValue& next) { return mixVectors(t, from, next.vec3Value()); }
Vec4 toward(float t, const Vec4& from, const JXAValue& next) { return mixVectors(t, from, next.vec4Value()); }

int toward(float t, int from, const JXAValue& next) {
    // Both ends pass through float, which holds whole numbers exactly only up to 16777216. An
    // overshooting curve is held within the range of int.
    return saturate<int>(mix(t, static_cast<float>(from), static_cast<float>(next.intValue())));
}

Size toward(float t, Size from, const JXAValue& next) {
    const Size to = next.sizeValue();
    return {mix(t, from.width, to.width), mix(t, from.height, to.height)};
}

Rect toward(float t, const Rect& from, const JXAValue& next) {
    const Rect to = next.rectValue();
    const Vec2 origin = mixVectors(t, from.origin, to.origin);
    // The far edges are blended rather than the sizes, and the size is what remains. From x 0..10
    // to 20..40 at t = 0.5 the left edge is 10, the right edge 25 and the width 15.
    return {origin, {mix(t, from.maxX(), to.maxX()) - origin.x, mix(t, from.maxY(), to.maxY()) - origin.y}};
}

Color3B toward(float t, Color3B from, const JXAValue& next) {
    const Color3B to = next.color3BValue();
    return {mixChannel(t, from.r, to.r), mixChannel(t, from.g, to.g), mixChannel(t, from.b, to.b)};
}

Color4B toward(float t, Color4B from, const JXAValue& next) {
    const Color4B to = next.color4BValue();
    return {mixChannel(t, from.r, to.r), mixChannel(t, from.g, to.g), mixChannel(t, from.b, to.b),
            mixChannel(t, from.a, to.a)};
}

Mat4 toward(float t, Mat4 from, const JXAValue& next) {
    const Mat4 to = next.mat4Value();
    // The elements are blended one by one, without splitting the matrix into rotation and scale,
    // so halfway between two rotations is in general not a rotation.
    for (int column = 0; column < Mat4::length(); ++column) from[column] = mixVectors(t, from[column], to[column]);
    return from;
}

/// How far `frame` lies from one key to the next, shaped by the curve of the later key.
float progress(float frame, float prevFrame, float nextFrame, const JXAValue& next, const JXAnimNode* player) {
    // Frame 15 between keys at 10 and 30 gives 0.25. Nothing is clamped, and the caller must rule
    // out equal key frames, which would divide by zero.
    const float t = (frame - prevFrame) / (nextFrame - prevFrame);
    const JXABeziers* curve = next.curve(player);
    return curve && curve->id() != JXABeziers::kLinear ? curve->calculate(t) : t;
}

template <typename Payload>
int order(const Payload& a, const Payload& b) {
    // Equality is settled first, so the branches below only have to tell smaller from greater.
    if (a == b) return 0;
    if constexpr (std::is_same_v<Payload, bool>) {
        // Unequal flags give -1 whichever of them is set, so the result says only that they
        // differ.
        return -1;
    } else if constexpr (std::is_same_v<Payload, Vec2>) {
        // x decides and y breaks a tie: (1, 5) against (1, 3) gives 1.
        return a.x != b.x ? order(a.x, b.x) : order(a.y, b.y);
    } else if constexpr (std::is_arithmetic_v<Payload> || std::is_same_v<Payload, std::string>) {
        return a > b ? 1 : -1;
    } else {
        // Rectangles, sizes, colours, matrices and the longer vectors have no order, only
        // equality.
        return kIncomparable;
    }
}

}  // namespace

// Writes the blend into out and returns it as this kind, or returns null with out unchanged. The
// new payload is complete before it is assigned, so out may be this very value.
template <typename Payload, enValueType Kind>
JXAValue* TypedValue<Payload, Kind>::calculateInterpolation(float frame, float prevFrame, float nextFrame,
                                                            const JXAValue* next, JXAValue* out,
                                                            const JXAnimNode* player) const {
    TypedValue* result = cast(out);
    // Equal key frames would make progress divide by zero. A string is let through because it is
    // only copied.
    if (!result || (prevFrame == nextFrame && Kind != enValueType::String)) return nullptr;
    if constexpr (Kind == enValueType::Bool || Kind == enValueType::String) {
        // These kinds do not blend: the payload of the earlier key holds over the whole span, and
        // next may be null.
        result->payload_ = payload_;
    } else {
        if (!next) return nullptr;
        result->payload_ = toward(progress(frame, prevFrame, nextFrame, *next, player), payload_, *next);
    }
    return result;
}

template <typename Payload, enValueType Kind>
int TypedValue<Payload, Kind>::compare(const JXAValue* other) const {
    const TypedValue* twin = cast(other);
    return twin ? order(payload_, twin->payload_) : kIncomparable;
}

template <typename Payload, enValueType Kind>
void TypedValue<Payload, Kind>::copyValueFrom(const JXAValue* source) {
    // A source of another kind leaves the payload as it was.
    if (const TypedValue* twin = cast(source)) payload_ = twin->payload_;
}

template <typename Payload, enValueType Kind>
std::unique_ptr<JXAValue> TypedValue<Payload, Kind>::copyPayload() const {
    // Only the payload goes into the new value. Links live in the player's tables and are copied
    // separately by copy.
    return std::make_unique<TypedValue>(payload_);
}

// The member templates are defined in this file, so other files can link only to the kinds
// instantiated here. A new kind needs a line in this list and, unless it is held like a flag or
// string, an overload of toward.
template class TypedValue<double, enValueType::Double>;
template class TypedValue<float, enValueType::Float>;
template class TypedValue<int, enValueType::Int>;
template class TypedValue<bool, enValueType::Bool>;
template class TypedValue<std::string, enValueType::String>;
template class TypedValue<Rect, enValueType::Rect>;
template class TypedValue<Size, enValueType::Size>;
template class TypedValue<Vec3, enValueType::Vec3>;
template class TypedValue<Vec2, enValueType::Vec2>;
template class TypedValue<Color4B, enValueType::Color4B>;
template class TypedValue<Color3B, enValueType::Color3B>;
template class TypedValue<Vec4, enValueType::Vec4>;
template class TypedValue<Mat4, enValueType::Mat4>;

}  // namespace quorrix::JXANIM
