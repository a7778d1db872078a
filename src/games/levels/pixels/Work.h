#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Image.h"
#include "games/levels/pixels/Pixel.h"

namespace quorrix {

/// The state of a pixel is its alpha, so the work image can be laid over the picture as it is.
enum class Fill : std::uint8_t {
    Empty = 0,
    Marked = 120,  ///< Empty, and of the colour that the player has chosen.
    Wrong = 121,
    Right = 255,
};

/// What the player has done to one picture.
struct Work {
    Image image{kPictureSize};
    /// Every right fill so far, repeats included.
    std::vector<Pixel> fillOrder;

    /// Outside the picture, pixels read as empty and cannot be set.
    Color4B at(Pixel pixel) const;
    Fill fillAt(Pixel pixel) const { return static_cast<Fill>(at(pixel).a); }
    void set(Pixel pixel, Color3B color, Fill fill);

    /// Takes all marks away, and marks those of the pixels that are empty.
    void markOnly(std::span<const Pixel> pixels);
    bool areRight(std::span<const Pixel> pixels) const;
};

}  // namespace quorrix
