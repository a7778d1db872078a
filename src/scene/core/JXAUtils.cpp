/*
 * Gathers stateless helpers: type names for scene files, shader set-up, length-prefixed records,
 * Box2D joint removal and text editing. Names are looked up in constant tables. Both record
 * readers rely on recordAt for their bounds checks, and both writers end in writeString, so the
 * format is settled in those two places. Both joint removers walk a copy of the edge list made by
 * edgesFrom.
 */
#include "scene/core/JXAUtils.h"

#include <box2d/box2d.h>

#include <cstdio>
#include <limits>
#include <optional>

#include "engine/draw/TextureCache.h"
#include "engine/draw/shader/ShaderState.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "scene/core/JXAData.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {
namespace {

template <typename Type>
struct Named {
    Type type;
    const char* name;
};

// Unknown has no row, so nodeTypeToStr answers null for it. The names are matched exactly,
// including case.
constexpr Named<enNodeType> kNodeTypeNames[] = {
    {enNodeType::Node, "node"},
    {enNodeType::Label, "label"},
    {enNodeType::Sprite, "sprite"},
    {enNodeType::AnimNode, "animnode"},
    {enNodeType::Scale9Sprite, "9sprite"},
    {enNodeType::Layer, "layer"},
    {enNodeType::ColorLayer, "colorlayer"},
    {enNodeType::Camera, "camera"},
    {enNodeType::Sprite3D, "sprite3d"},
    {enNodeType::Spine, "spine"},
    {enNodeType::Particle, "particle"},
    {enNodeType::ClippingNode, "clippingnode"},
    {enNodeType::EditBox, "editbox"},
    {enNodeType::ScrollView, "scrollview"},
    {enNodeType::TileMap, "tilemap"},
    {enNodeType::RichText, "richtext"},
};

constexpr Named<enComponentType> kComponentDisplayNames[] = {
    {enComponentType::Node, "Node"},
    {enComponentType::Label, "Label"},
    {enComponentType::Sprite, "Sprite"},
    {enComponentType::Shader, "Shader"},
    {enComponentType::AnimNode, "Animation Node"},
    {enComponentType::TouchEvent, "Touch Event"},
    {enComponentType::Scale9Sprite, "Scale9Sprite"},
    {enComponentType::Layer, "Layer"},
    {enComponentType::ColorLayer, "ColorLayer"},
    {enComponentType::Camera, "Camera"},
    {enComponentType::Sprite3D, "Sprite3D"},
    {enComponentType::Spine, "Spine"},
    {enComponentType::ParticleSystem, "Particle System"},
    {enComponentType::Callback, "Callback"},
    {enComponentType::Sound, "Sound"},
    {enComponentType::ClippingNode, "ClippingNode"},
};

// Linear search in which the first matching row wins; the fallback lets each caller choose between
// null and an empty name for a type without a row.
template <typename Table, typename Type>
const char* nameIn(const Table& table, Type type, const char* fallback) {
    for (const auto& row : table) {
        if (row.type == type) return row.name;
    }
    return fallback;
}

/// OpenGL's numbers for the types of uniforms.
enum class UniformType : unsigned {
    Int = 5124,
    Float = 5126,
    Vec2 = 35664,
    Vec3 = 35665,
    Vec4 = 35666,
    Mat4 = 35676,
    Sampler2D = 35678,
};

constexpr int kLengthSize = sizeof(int32_t);
// Leaves room for the length field, so that the total a reader returns still fits an int:
// 2147483647 - 4 = 2147483643.
constexpr size_t kLongestRecord = std::numeric_limits<int>::max() - kLengthSize;

std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Finds the record at the front of `bytes` and ignores what follows it: the length 3 followed by
// "abcd" gives "abc". The result is a view into `bytes` and lives no longer than they do.
std::optional<std::string_view> recordAt(std::span<const uint8_t> bytes) {
    if (bytes.size() < kLengthSize) return std::nullopt;
    // Read as unsigned, a negative length becomes a huge one and fails the next test: -1 turns
    // into 4294967295.
    const size_t length = static_cast<uint32_t>(JXAData(asText(bytes.first(kLengthSize))).readInt());
    // The subtraction cannot wrap, because at least kLengthSize bytes were found above.
    if (length > kLongestRecord || length > bytes.size() - kLengthSize) return std::nullopt;
    return asText(bytes.subspan(kLengthSize, length));
}

// Collects the edges before anything is destroyed, since a Box2D edge is part of its joint and its
// `next` is gone once the joint is. The walk also stops on returning to `first`, so a circular
// list ends too.
std::vector<b2JointEdge*> edgesFrom(b2JointEdge* first) {
    std::vector<b2JointEdge*> edges;
    for (b2JointEdge* edge = first; edge; edge = edge->next == first ? nullptr : edge->next) edges.push_back(edge);
    return edges;
}

}  // namespace

enNodeType JXAUtils::strToNodeType(std::string_view name) {
    for (const auto& row : kNodeTypeNames) {
        if (row.name == name) return row.type;
    }
    return enNodeType::Unknown;
}

const char* JXAUtils::nodeTypeToStr(enNodeType type) { return nameIn(kNodeTypeNames, type, nullptr); }

enComponentType JXAUtils::strToComponentType(std::string_view name) { return componentTypeNamed(name); }

const char* JXAUtils::componentToStr(enComponentType type) { return componentTypeName(type); }

const char* JXAUtils::componentToName(enComponentType type) { return nameIn(kComponentDisplayNames, type, ""); }

// Both sources must be non-empty before anything is built; when one is not, the result is null and
// `log` stays untouched, so an empty log does not mean success.
std::unique_ptr<ShaderProgram> JXAUtils::createProgram(std::string_view vertexFile, std::string_view fragmentFile,
                                                       std::string* log) {
    const std::string fragmentSource = Files::instance().read(fragmentFile).value_or("");
    if (fragmentSource.empty()) return nullptr;
    const std::string vertexSource = Files::instance().read(vertexFile).value_or("");
    if (vertexSource.empty()) return nullptr;

    // Takes the messages when the caller passed no log, as build needs a string to write to.
    std::string unwanted;
    return ShaderProgram::build(vertexSource, fragmentSource, log ? *log : unwanted);
}

// The caller must pass a location whose uniform matches the value's type. Value types without a
// case here are ignored.
void JXAUtils::setUniformByJXAValue(ShaderState& state, int location, const JXAValue& value) {
    switch (value.type()) {
    case enValueType::Float: return state.setUniform(location, value.floatValue());
    case enValueType::Int: return state.setUniform(location, value.intValue());
    case enValueType::Vec2: return state.setUniform(location, value.vec2Value());
    case enValueType::Vec3: return state.setUniform(location, value.vec3Value());
    case enValueType::Vec4: return state.setUniform(location, value.vec4Value());
    case enValueType::Mat4: return state.setUniform(location, value.mat4Value());
    case enValueType::String:
        if (value.stringValue().empty()) return;
        // When no image comes back, the uniform keeps what it had.
        if (const Ptr<Texture> image = TextureCache::instance().load(value.stringValue())) {
            state.setUniform(location, image);
        }
        return;
    default: return;
    }
}

std::unique_ptr<JXAValue> JXAUtils::unifomTypeToJXAValue(unsigned glType) {
    // The enum has a fixed underlying type, so casting a number it does not list is well defined;
    // such a number matches no case and ends in null.
    switch (static_cast<UniformType>(glType)) {
    case UniformType::Int: return std::make_unique<JXAInt>(0);
    case UniformType::Float: return std::make_unique<JXAFloat>(0.f);
    case UniformType::Vec2: return std::make_unique<JXAVec2>(Vec2{0});
    case UniformType::Vec3: return std::make_unique<JXAVec3>(Vec3{0});
    case UniformType::Vec4: return std::make_unique<JXAVec4>(Vec4{0});
    case UniformType::Mat4: return std::make_unique<JXAMat4>(Mat4{0});
    case UniformType::Sampler2D: return std::make_unique<JXAString>("");
    }
    return nullptr;
}

// Writes the payload, without its length, at the current position of `data`. A payload of 3 bytes
// answers 7 and an empty one 4, so 0 is left to mean failure, and a caller can advance through a
// buffer by the result.
int JXAUtils::readData(std::span<const uint8_t> bytes, JXAData& data) {
    const auto record = recordAt(bytes);
    if (!record) return 0;
    const int length = static_cast<int>(record->size());
    data.writeData(record->data(), length);
    return kLengthSize + length;
}

int JXAUtils::readString(std::span<const uint8_t> bytes, std::string& text) {
    const auto record = recordAt(bytes);
    if (!record) return 0;
    text = *record;
    return kLengthSize + static_cast<int>(text.size());
}

bool JXAUtils::writeData(const std::string& path, std::span<const uint8_t> bytes) {
    return writeString(path, asText(bytes));
}

bool JXAUtils::writeString(const std::string& path, std::string_view text) {
    // Keeps to the limit that recordAt enforces, so a record that could not be read back is not
    // written.
    if (text.size() > kLongestRecord) return false;
    JXAData record;
    record.writeCount(text.size());
    record.writeData(text.data(), static_cast<int>(text.size()));

    std::FILE* file = std::fopen(path.c_str(), "ab+");
    if (!file) return false;
    // The record is written as a single item, so the result is 1 only when all of it was accepted.
    // Even an empty text has its 4 length bytes, which keeps the item size above zero.
    const bool written = std::fwrite(record.getByte(), record.getByteLength(), 1, file) == 1;
    // fclose comes first in the condition so that the file is closed even after a failed write. It
    // also flushes, so its result can reveal an error that fwrite did not see.
    return std::fclose(file) == 0 && written;
}

// Stops after one joint, so two bodies joined twice stay joined once. Box2D does not allow joints
// to be destroyed during a world step, which holds for removeAllJoints too.
void JXAUtils::removeJointFromListByOtherBody(b2JointEdge* edge, const b2Body* other, b2World* world) {
    if (!other || !world) return;
    for (b2JointEdge* candidate : edgesFrom(edge)) {
        if (candidate->other == other) return world->DestroyJoint(candidate->joint);
    }
}

void JXAUtils::removeAllJoints(b2JointEdge* edge, b2World* world) {
    if (!world) return;
    for (b2JointEdge* doomed : edgesFrom(edge)) world->DestroyJoint(doomed->joint);
}

void JXAUtils::split(std::string_view text, std::vector<std::string>& pieces, std::string_view separator) {
    // Here the separator counts as a set of characters, but below as a whole: with "<=>", the text
    // "=a<=>b" loses its first "=" and gives "a" and "b". A text of nothing but such characters
    // gives no pieces.
    size_t begin = text.find_first_not_of(separator);
    if (begin == text.npos) return;
    // Later separators in a row give empty pieces: ",,a,,b" split at "," yields "a", "" and "b".
    // An empty separator would be found at `begin` again and again without advancing, hence the
    // test.
    for (size_t end; !separator.empty() && (end = text.find(separator, begin)) != text.npos;) {
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + separator.size();
    }
    pieces.emplace_back(text.substr(begin));
}

unsigned JXAUtils::replaceString(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return 0;
    unsigned count = 0;
    // Searching on behind the inserted text makes the loop end even when `to` contains `from`:
    // "aaa" with "a" replaced by "aa" becomes "aaaaaa" after 3 rounds. Neither view may point into
    // `text`, which changes as it goes.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

// The window's size is the same for every player, so the argument is not used.
Size JXAUtils::getScreenSize(const JXAnimNode*) { return Director::getInstance().getWinSize(); }

}  // namespace quorrix::JXANIM
