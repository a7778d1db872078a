/*
 * Keeps the stream in a resizable block, with one position shared by reads and writes. Reads go
 * through readData, which checks bounds and advances the position; writes go through writeData,
 * which grows the block and raises the length. The length ends the content, while the block's size
 * only tells what fits without growing, so position <= length <= capacity must hold. The write
 * methods and their read counterparts must agree byte for byte.
 */
#include "scene/core/JXAData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Numbers.h"

namespace quorrix::JXANIM {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

constexpr size_t kInitialCapacity = 128;
constexpr size_t kMatrixElements = 16;

}  // namespace

JXAData::JXAData() : block_(kInitialCapacity) {}

JXAData::JXAData(std::string_view bytes) : JXAData() {
    writeData(bytes.data(), saturate<int>(bytes.size()));
    position_ = 0;
}

std::string_view JXAData::text() const {
    return {reinterpret_cast<const char*>(block_.data()), static_cast<size_t>(length_)};
}

void JXAData::resetPosition() {
    position_ = 0;
    failure_.clear();
}

// Both marks are clamped to the new size, so remaining() cannot turn negative and no later access
// starts outside the block.
void JXAData::reallocData(int size) {
    size = std::max(size, 0);
    block_.resize(static_cast<size_t>(size));
    length_ = std::min(length_, size);
    position_ = std::min(position_, size);
}

void JXAData::fail(std::string_view reason) {
    // failed() tests for a non-empty text, so an empty reason has to be replaced or the failure
    // would go unnoticed.
    if (!failed()) failure_ = reason.empty() ? "the data is damaged" : reason;
}

const uint8_t* JXAData::readData(int count) {
    // Comparing with what remains, rather than adding to the position, keeps a huge count from
    // overflowing. After a failure the answer is null even where bytes are left, and the position
    // stays put.
    if (count < 0 || count > remaining()) fail("the data ends too early");
    if (failed()) return nullptr;
    const uint8_t* bytes = block_.data() + position_;
    position_ += count;
    return bytes;
}

template <typename T>
T JXAData::readPlain() {
    T value{};
    // Copied rather than cast, because the position need not be aligned for T. On failure the
    // value stays zero.
    if (const uint8_t* bytes = readData(sizeof value)) std::memcpy(&value, bytes, sizeof value);
    return value;
}

int32_t JXAData::readInt() { return readPlain<int32_t>(); }
double JXAData::readDouble() { return readPlain<double>(); }
float JXAData::readFloat() { return static_cast<float>(readDouble()); }
int8_t JXAData::readChar() { return readPlain<int8_t>(); }

int JXAData::readCount(int minBytesPerElement) {
    const int count = readInt();
    // The product is taken in 64 bits, as a damaged count could overflow an int. With 20 bytes
    // left and 8 per element, a count of 2 passes (16) and 3 fails (24).
    if (count < 0 || int64_t{count} * minBytesPerElement > remaining()) fail("a count is out of range");
    return failed() ? 0 : count;
}

std::string JXAData::readString() {
    const int size = readCount();
    const uint8_t* bytes = readData(size);
    // The stored size includes the terminator: "abc" is the count 4 and four bytes. The text ends
    // at the first zero byte.
    if (!bytes || size <= 1) return {};
    return {bytes, std::find(bytes, bytes + size, 0)};
}

// The elements of a braced list are evaluated in order.
Vec2 JXAData::readVec2() { return Vec2{readFloat(), readFloat()}; }
Vec3 JXAData::readVec3() { return Vec3{readFloat(), readFloat(), readFloat()}; }
Vec4 JXAData::readVec4() { return Vec4{readFloat(), readFloat(), readFloat(), readFloat()}; }
Size JXAData::readSize() { return Size{readFloat(), readFloat()}; }
Rect JXAData::readRect() { return Rect{readVec2(), readSize()}; }
Mat4 JXAData::readMat4() { return Mat4{readVec4(), readVec4(), readVec4(), readVec4()}; }

Color4B JXAData::readColor4B() {
    const auto [r, g, b, a] = readPlain<std::array<uint8_t, 4>>();
    return {r, g, b, a};
}

Color3B JXAData::readColor3B() {
    const auto [r, g, b] = readPlain<std::array<uint8_t, 3>>();
    return {r, g, b};
}

void JXAData::writeData(const void* bytes, int count) {
    // Also keeps the null pointer of an empty view away from memcpy.
    if (count <= 0) return;
    const int end = saturatingAdd(position_, count);
    // A sum that was clamped no longer differs from the position by count, which reveals the
    // overflow.
    if (end - position_ != count) return fail("the data is too large");
    // Growth at least doubles the block: filling all 128 bytes already makes it 256. It may move
    // the block, so `bytes` must not point into this stream.
    if (end >= capacity()) reallocData(std::max(saturatingMul(capacity(), 2), end));
    std::memcpy(block_.data() + position_, bytes, static_cast<size_t>(count));
    position_ = end;
    length_ = std::max(length_, end);
}

void JXAData::writeInt(int32_t value) { writeData(&value, sizeof value); }
void JXAData::writeDouble(double value) { writeData(&value, sizeof value); }
void JXAData::writeChar(char value) { writeData(&value, sizeof value); }

void JXAData::writeString(std::string_view text) {
    writeCount(text.size() + 1);
    writeData(text.data(), saturate<int>(text.size()));
    writeChar('\0');
}

void JXAData::writeFloats(std::span<const float> fields) {
    for (const float field : fields) writeDouble(field);
}

void JXAData::writeVec2(const Vec2& vector) { writeFloats(std::array{vector.x, vector.y}); }
void JXAData::writeVec3(const Vec3& vector) { writeFloats(std::array{vector.x, vector.y, vector.z}); }
void JXAData::writeVec4(const Vec4& vector) { writeFloats(std::array{vector.x, vector.y, vector.z, vector.w}); }
void JXAData::writeSize(const Size& size) { writeVec2(size.vec()); }
void JXAData::writeMat4(const Mat4& matrix) { writeFloats({glm::value_ptr(matrix), kMatrixElements}); }

void JXAData::writeRect(const Rect& rect) {
    writeVec2(rect.origin);
    writeSize(rect.size);
}

void JXAData::writeColor3B(const Color3B& color) {
    const std::array channels{color.r, color.g, color.b};
    writeData(channels.data(), sizeof channels);
}

void JXAData::writeColor4B(const Color4B& color) {
    writeColor3B(color.rgb());
    writeChar(static_cast<char>(color.a));
}

}  // namespace quorrix::JXANIM
