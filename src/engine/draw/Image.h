#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Pixels.h"

namespace quorrix {

/// Pixels in memory: red, green, blue and straight (not premultiplied) alpha, rows from the top.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// A transparent image.
    explicit Image(PixelSize size);

    /// Reads an image file from the search paths; logs the name and the reason when it cannot.
    static std::optional<Image> load(const std::string& file);
    /// Decodes the bytes of a PNG or JPEG file, or of what TextureFiles.h describes; `name` is for the log.
    static std::optional<Image> decode(std::string_view encoded, std::string_view name);
    /// Copies raw pixels; none unless there are exactly width x height x 4 bytes.
    static std::optional<Image> fromBytes(PixelSize size, std::span<const std::uint8_t> bytes);

    bool savePng(const std::string& path) const;

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    std::span<std::uint8_t> bytes() { return bytes_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    /// Counted from the top left; transparent black outside the image.
    Color4B pixel(int x, int y) const;
    /// Does nothing outside the image.
    void setPixel(int x, int y, Color4B color);

    /// Gives up the bytes and leaves the image empty.
    std::vector<std::uint8_t> takeBytes();

private:
    bool contains(int x, int y) const;

    PixelSize size_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace quorrix
