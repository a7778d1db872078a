#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "scene/core/JXAObject.h"

namespace quorrix::JXANIM {

/// A growable little-endian byte stream with one position for reading and writing. Floats travel as doubles.
///
/// Reading is bounded: the first read past the end marks the stream as failed, and from then on every read answers
/// zero or empty. A reader can therefore read a whole record and ask `failed()` once.
class JXAData : public JXAObject {
public:
    JXAData();
    /// A stream that holds a copy of `bytes`, positioned at the start.
    explicit JXAData(std::string_view bytes);

    int32_t readInt();
    /// An element count; fails the stream when it is negative or that many elements cannot fit in what remains.
    int readCount(int minBytesPerElement = 1);
    double readDouble();
    /// A double narrowed to a float.
    float readFloat();
    int8_t readChar();
    std::string readString();
    Rect readRect();
    Size readSize();
    Vec2 readVec2();
    Vec3 readVec3();
    Vec4 readVec4();
    Mat4 readMat4();
    Color4B readColor4B();
    Color3B readColor3B();
    /// The next `count` bytes in place, valid until the next write; null when they are not there.
    const uint8_t* readData(int count);

    void writeInt(int32_t value);
    void writeCount(size_t count) { writeInt(static_cast<int32_t>(count)); }
    void writeDouble(double value);
    void writeChar(char value);
    void writeString(std::string_view text);
    void writeRect(const Rect& rect);
    void writeSize(const Size& size);
    void writeVec2(const Vec2& vector);
    void writeVec3(const Vec3& vector);
    void writeVec4(const Vec4& vector);
    void writeMat4(const Mat4& matrix);
    void writeColor4B(const Color4B& color);
    void writeColor3B(const Color3B& color);
    void writeData(const void* bytes, int count);

    /// Rewinds, and forgets an earlier failure.
    void resetPosition();
    void seekToEnd() { position_ = length_; }
    /// Resizes the block to exactly `size` bytes; a smaller block cuts the content short.
    void reallocData(int size);

    /// Refuses the content from here on. The first reason is the one kept.
    void fail(std::string_view reason);
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    const uint8_t* getByte() const { return block_.data(); }
    int getByteLength() const { return length_; }
    /// The whole content as text.
    std::string_view text() const;
    int position() const { return position_; }
    int remaining() const { return length_ - position_; }
    int capacity() const { return static_cast<int>(block_.size()); }

private:
    template <typename T>
    T readPlain();
    void writeFloats(std::span<const float> fields);

    std::vector<uint8_t> block_;
    int position_ = 0;
    int length_ = 0;
    std::string failure_;
};

}  // namespace quorrix::JXANIM
