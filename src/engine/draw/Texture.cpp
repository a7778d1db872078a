/*
 * Holds a picture in memory until the first bind, which creates the GL texture, so only binding
 * needs a context. Colour pixels are premultiplied and released at that point; questions about
 * them, such as the corner reach, must come earlier. Coverage pixels stay, so that write can
 * change them and mark rows for the next bind to send. Filter and wrap changes wait for bind in
 * the same way.
 */
#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>

#include "engine/base/Numbers.h"
#include "engine/draw/ContentScale.h"

namespace quorrix {
namespace {

void premultiply(std::vector<std::uint8_t>& pixels) {
    std::uint8_t* const end = pixels.data() + pixels.size();
    // The loop ends on equality, so the buffer must hold whole pixels.
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 101 at alpha 128 is 12928 / 255, about 50.7, and
        // becomes 51.
        pixel[0] = static_cast<std::uint8_t>((pixel[0] * alpha + 127) / 255);
        pixel[1] = static_cast<std::uint8_t>((pixel[1] * alpha + 127) / 255);
        pixel[2] = static_cast<std::uint8_t>((pixel[2] * alpha + 127) / 255);
    }
}

}  // namespace

Texture::Texture(Image image) : Texture(image.size(), Format::Color) { pixels_ = image.takeBytes(); }

Texture::Texture(PixelSize size, Format format) : pixelSize_(size), pixelsPerPoint_(contentScale()), format_(format) {
    // Coverage takes one byte per pixel and starts at zero. A colour texture made by size alone
    // gets no pixels until upload.
    if (format == Format::Coverage) pixels_.resize(static_cast<std::size_t>(size.width * size.height));
}

Texture::~Texture() {
    // A texture that was never bound has no name and makes no GL call here.
    if (name_) glDeleteTextures(1, &name_);
}

Size Texture::size() const {
    return Size{static_cast<float>(pixelSize_.width), static_cast<float>(pixelSize_.height)} / pixelsPerPoint_;
}

bool Texture::hasPowerOfTwoSize() const {
    return std::has_single_bit(static_cast<unsigned>(pixelSize_.width)) &&
           std::has_single_bit(static_cast<unsigned>(pixelSize_.height));
}

std::optional<float> Texture::cornerReachIn(const Rect& area) const {
    const auto toPixels = [this](float points) { return saturate<std::int16_t>(points * pixelsPerPoint_ + 0.5f); };
    const PixelRect rect{toPixels(area.minX()), toPixels(area.minY()), toPixels(area.size.width),
                         toPixels(area.size.height)};
    const bool isWithin = intersection(rect, {0, 0, pixelSize_.width, pixelSize_.height}) == rect;
    // The pixels are gone after upload, so nothing can be said then. The area must lie inside the
    // texture, because the rows below are indexed without further checks.
    if (format_ != Format::Color || pixels_.empty() || !isWithin) return std::nullopt;

    int reach = 0;
    for (int y = 0; y < rect.height; ++y) {
        const std::uint8_t* row = &pixels_[((rect.y + y) * pixelSize_.width + rect.x) * Image::kBytesPerPixel];
        for (int x = 0; x < rect.width; ++x) {
            if (row[x * Image::kBytesPerPixel + 3] == 255) continue;
            // Finds the side of the corner square that holds this pixel. In a 20 by 20 area, pixel
            // (2, 1) needs max(3, 2) = 3; pixel (10, 0), midway along an edge, needs 10 and so
            // ends the search below.
            reach = std::max({reach, std::min(x + 1, rect.width - x), std::min(y + 1, rect.height - y)});
            // The corner squares would meet, leaving no opaque middle.
            if (2 * reach >= std::min(rect.width, rect.height)) return std::nullopt;
        }
    }
    return static_cast<float>(reach) / pixelsPerPoint_;
}

Quad Texture::quadOf(const Rect& rect, Vec2 bottomLeft) const {
    const Vec2 extent = size().vec();
    // Texture rows run downwards, so the quad's low corner takes the larger v. In a texture 100
    // high, a rect at y 10 with height 30 gets v 0.4 at the bottom and 0.1 at the top.
    return {bottomLeft, bottomLeft + rect.size.vec(), Vec2{rect.minX(), rect.maxY()} / extent,
            Vec2{rect.maxX(), rect.minY()} / extent};
}

void Texture::setFilter(Filter filter) {
    // Or-ing keeps an earlier change pending when the same filter is set again.
    samplingChanged_ |= filter != filter_;
    filter_ = filter;
}

void Texture::setWrap(Wrap wrap) {
    samplingChanged_ |= wrap != wrap_;
    wrap_ = wrap;
}

// For coverage textures only. The area must lie within the texture, with its rows packed in
// coverage without gaps.
void Texture::write(const PixelRect& area, std::span<const std::uint8_t> coverage) {
    for (int row = 0; row < area.height; ++row) {
        std::copy_n(coverage.begin() + row * area.width, area.width,
                    pixels_.begin() + (area.y + row) * pixelSize_.width + area.x);
    }
    // An end of 0 means that nothing is pending and the first row is stale. Writing rows 4 to 9
    // and then 20 to 25 marks 4 to 25 as one range.
    firstChangedRow_ = endOfChangedRows_ > 0 ? std::min(firstChangedRow_, area.y) : area.y;
    endOfChangedRows_ = std::max(endOfChangedRows_, area.y + area.height);
}

unsigned Texture::bind() {
    if (name_) {
        glBindTexture(GL_TEXTURE_2D, name_);
    } else {
        upload();
    }
    // Both steps act on the bound texture, so they follow the binding.
    if (endOfChangedRows_ > 0) uploadChangedRows();
    if (samplingChanged_) applySampling();
    return name_;
}

void Texture::upload() {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Rows of one-byte pixels need not be a multiple of 4 long, which GL assumes by default. Later
    // row uploads rely on this too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool isColor = format_ == Format::Color;
    if (isColor) {
        premultiply(pixels_);
        // Gives a texture made by size alone its zeroed pixels, so that GL does not read past the
        // buffer.
        pixels_.resize(static_cast<std::size_t>(pixelSize_.width * pixelSize_.height) * Image::kBytesPerPixel);
    }
    const GLenum layout = isColor ? GL_RGBA : GL_ALPHA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), pixelSize_.width, pixelSize_.height, 0, layout,
                 GL_UNSIGNED_BYTE, pixels_.data());
    // The whole picture has just been sent, including rows written before.
    endOfChangedRows_ = 0;
    // Assigning a new vector frees the memory, which clear would keep.
    if (isColor) pixels_ = std::vector<std::uint8_t>();
}

void Texture::uploadChangedRows() {
    // Sends full rows, since plain ES 2.0 cannot skip the rest of a row in memory.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow_, pixelSize_.width, endOfChangedRows_ - firstChangedRow_,
                    GL_ALPHA, GL_UNSIGNED_BYTE, pixels_.data() + firstChangedRow_ * pixelSize_.width);
    endOfChangedRows_ = 0;
}

void Texture::applySampling() {
    const GLint filter = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default here expects mipmaps, which upload does not make.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    samplingChanged_ = false;
}

}  // namespace quorrix
