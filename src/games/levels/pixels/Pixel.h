#pragma once

#include <bit>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/draw/Pixels.h"

namespace quorrix {

inline constexpr int kPictureSide = 50;
inline constexpr PixelSize kPictureSize{kPictureSide, kPictureSide};

/// A place in a picture, counted from the bottom left.
struct Pixel {
    int x = 0;
    int y = 0;

    static constexpr Pixel fromIndex(int index) { return {index % kPictureSide, index / kPictureSide}; }
    constexpr int index() const { return y * kPictureSide + x; }
    /// The row in an image, which counts from the top.
    constexpr int row() const { return kPictureSide - 1 - y; }
    constexpr bool isInPicture() const { return x >= 0 && x < kPictureSide && y >= 0 && y < kPictureSide; }
    bool operator==(const Pixel&) const = default;
};

/// A pixel's four bytes as one word, red lowest. A picture numbers its colours in the order of these signed keys.
using ColorKey = std::int32_t;
/// No colour of a picture has this key, since only the background is transparent.
inline constexpr ColorKey kNoColor = 0;

constexpr std::uint32_t wordOf(Color4B color) {
    return color.r | color.g << 8 | color.b << 16 | std::uint32_t{color.a} << 24;
}
constexpr ColorKey keyOf(Color4B color) { return std::bit_cast<ColorKey>(wordOf(color)); }

constexpr double luminanceOf(Color3B color) { return 0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b; }

}  // namespace quorrix
