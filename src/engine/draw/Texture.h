#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Vertex.h"

namespace quorrix {

/// Pixels to draw with. A texture needs no GL context until it is first drawn, which is when it is uploaded.
class Texture : public Ref {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    enum class Format {
        Color,     ///< Premultiplied red, green, blue and alpha.
        Coverage,  ///< One byte per pixel that scales the vertex colour; for glyphs.
    };

    explicit Texture(Image image);
    /// A transparent texture.
    Texture(PixelSize size, Format format);
    ~Texture() override;

    PixelSize pixelSize() const { return pixelSize_; }
    /// The size in points.
    Size size() const;
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    Format format() const { return format_; }
    bool hasPowerOfTwoSize() const;
    /// Shows a rectangle, in points from the top left, at its own size.
    Quad quadOf(const Rect& rect, Vec2 bottomLeft) const;

    /// For an area that is opaque but for its corners, how far these reach in along each side, in points. Nothing for
    /// any other, and once the texture has been drawn and has let go of its pixels.
    std::optional<float> cornerReachIn(const Rect& area) const;

    Filter filter() const { return filter_; }
    void setFilter(Filter filter);
    Wrap wrap() const { return wrap_; }
    /// OpenGL ES 2 promises repetition only for sides that are powers of two.
    void setWrap(Wrap wrap);

    /// Replaces an area of a coverage texture with tightly packed rows.
    void write(const PixelRect& area, std::span<const std::uint8_t> coverage);

    /// Binds the texture to the active unit, uploading whatever has changed, and returns its GL name.
    unsigned bind();

private:
    void upload();
    void uploadChangedRows();
    void applySampling();

    PixelSize pixelSize_;
    float pixelsPerPoint_;
    Format format_;
    Filter filter_ = Filter::Linear;
    Wrap wrap_ = Wrap::Clamp;
    bool samplingChanged_ = true;
    std::vector<std::uint8_t> pixels_;  // Colour textures let go of theirs once uploaded.
    int firstChangedRow_ = 0;
    int endOfChangedRows_ = 0;
    unsigned name_ = 0;
};

}  // namespace quorrix
