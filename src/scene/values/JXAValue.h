#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace quorrix::JXANIM {

class JXABeziers;
class JXAData;
class JXADataVariable;
class JXANodeData;
class JXAnimNode;

/// The kinds of value, numbered as scene files store them. No file holds a `Mat4`.
enum class enValueType : std::int32_t {
    Double,
    Float,
    Int,
    Bool,
    String,
    Rect,
    Size,
    Vec3,
    Vec2,
    Color4B,
    Color3B,
    Vec4,
    Mat4,
};

/// A property value: an id and one payload. Whatever else a scene attaches to it lives in the `ValueTables` of a
/// player, so those operations take the player; with a null player they find and store nothing.
class JXAValue {
public:
    static constexpr int kNoUniformLocation = -1;

    JXAValue(const JXAValue&) = delete;
    JXAValue& operator=(const JXAValue&) = delete;
    virtual ~JXAValue() = default;

    /// Reads one value record. An unknown kind fails the stream; a failed stream gives null.
    static std::unique_ptr<JXAValue> createValue(JXAData& data, JXAnimNode* player);
    /// Reads one JSON value object; null when it is malformed or of an unknown kind.
    static std::unique_ptr<JXAValue> createValue(const rapidjson::Value& json, JXAnimNode* player);
    /// A value holding a copy of `*payload`, which has the kind's payload type, or zero. Null for `Mat4`.
    static std::unique_ptr<JXAValue> createValue(enValueType kind, const void* payload = nullptr);

    /// Ids made at run time count down from -100; the readers replace them with the ids that the scene stores.
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    virtual enValueType type() const = 0;

    /// The number kinds and bool convert into each other; any other kind answers zero.
    double doubleValue() const;
    float floatValue() const;
    int intValue() const;
    bool boolValue() const;

    /// The payload, or for a value of another kind an empty text, zeros or black.
    const std::string& stringValue() const;
    Rect rectValue() const;
    Size sizeValue() const;
    Vec2 vec2Value() const;
    Vec3 vec3Value() const;
    Vec4 vec4Value() const;
    Mat4 mat4Value() const;
    Color4B color4BValue() const;
    Color3B color3BValue() const;

    std::string toString() const;

    /// Writes the value at `frame`, between this key and `next`, into `out` and returns it. The curve of `next` shapes
    /// the progress; bools and texts hold until the next key. Null when `out` is of another kind and, except for texts,
    /// when both keys are on one frame.
    virtual JXAValue* calculateInterpolation(float frame, float prevFrame, float nextFrame, const JXAValue* next,
                                             JXAValue* out, const JXAnimNode* player) const = 0;
    /// 0 when equal; 1 or -1 for kinds that have an order; -2 for null, another kind or an unordered difference.
    virtual int compare(const JXAValue* other) const = 0;

    /// A twin with a fresh id, linked to all that this value is linked to but its origin.
    std::unique_ptr<JXAValue> copy(JXAnimNode* player) const;
    /// Takes over the payload (when the kinds agree) and all links but the substitute.
    void copyFrom(const JXAValue* source, JXAnimNode* player);
    /// Takes over the payload when the kinds agree.
    virtual void copyValueFrom(const JXAValue* source) = 0;

    /// The game only reads scenes: a value has no written form.
    void toJson(rapidjson::Value& /*json*/, rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>&) const {}
    void toData(JXAData& /*data*/, const JXAnimNode* /*player*/) const {}

    // Links. A setter given null removes the link; a getter answers null without one.
    void setCurve(JXABeziers* curve, JXAnimNode* player);
    JXABeziers* curve(const JXAnimNode* player) const;
    /// The record whose live property this key follows.
    void setRelateNode(JXANodeData* record, JXAnimNode* player);
    JXANodeData* getRelateNode(const JXAnimNode* player) const;
    void setVariable(JXADataVariable* variable, JXAnimNode* player);
    JXADataVariable* getVariable(const JXAnimNode* player) const;
    /// The value as loaded, which the player restores when animations switch. A copy of `origin` is kept.
    void setOriginValue(const JXAValue* origin, JXAnimNode* player);
    const JXAValue* originValue(const JXAnimNode* player) const;
    /// The substitute that the current skin or a variable puts in this key's place.
    void setUserData(JXAValue* substitute, JXAnimNode* player);
    JXAValue* getUserData(const JXAnimNode* player) const;
    void setUniformLocation(int location, JXAnimNode* player);
    int uniformLocation(const JXAnimNode* player) const;

protected:
    JXAValue();

private:
    virtual std::unique_ptr<JXAValue> copyPayload() const = 0;
    void copyLinksFrom(const JXAValue& source, JXAnimNode* player);

    int id_;
};

/// The value of one kind. Cheap to build on the stack: `JXAVec3 position({x, y, 0});`.
template <typename Payload, enValueType Kind>
class TypedValue final : public JXAValue {
public:
    using PayloadType = Payload;
    static constexpr enValueType kKind = Kind;

    explicit TypedValue(Payload payload) : payload_(std::move(payload)) {}

    /// `value` as this kind, or null.
    static const TypedValue* cast(const JXAValue* value) {
        return value && value->type() == Kind ? static_cast<const TypedValue*>(value) : nullptr;
    }
    static TypedValue* cast(JXAValue* value) {
        return value && value->type() == Kind ? static_cast<TypedValue*>(value) : nullptr;
    }

    const Payload& get() const { return payload_; }
    void set(const Payload& payload) { payload_ = payload; }

    enValueType type() const override { return Kind; }
    JXAValue* calculateInterpolation(float frame, float prevFrame, float nextFrame, const JXAValue* next, JXAValue* out,
                                     const JXAnimNode* player) const override;
    int compare(const JXAValue* other) const override;
    void copyValueFrom(const JXAValue* source) override;

private:
    std::unique_ptr<JXAValue> copyPayload() const override;

    Payload payload_;
};

using JXADouble = TypedValue<double, enValueType::Double>;
using JXAFloat = TypedValue<float, enValueType::Float>;
using JXAInt = TypedValue<int, enValueType::Int>;
using JXABool = TypedValue<bool, enValueType::Bool>;
using JXAString = TypedValue<std::string, enValueType::String>;
using JXARect = TypedValue<Rect, enValueType::Rect>;
using JXASize = TypedValue<Size, enValueType::Size>;
using JXAVec3 = TypedValue<Vec3, enValueType::Vec3>;
using JXAVec2 = TypedValue<Vec2, enValueType::Vec2>;
using JXAColor4B = TypedValue<Color4B, enValueType::Color4B>;
using JXAColor3B = TypedValue<Color3B, enValueType::Color3B>;
using JXAVec4 = TypedValue<Vec4, enValueType::Vec4>;
using JXAMat4 = TypedValue<Mat4, enValueType::Mat4>;

/// `*value`, or in place of null a value that reads as zero or empty through every accessor.
const JXAValue& orZero(const JXAValue* value);

/// The point at fraction `t` of the way from `from` to `to`.
constexpr float linear_interoption(float t, float from, float to) { return (to - from) * t + from; }

}  // namespace quorrix::JXANIM
