/*
 * Keeps the player's work in one image, where reading and writing go through at and set, so that
 * the picture's edge is checked in one place.
 */
#include "games/levels/pixels/Work.h"

#include <algorithm>

namespace quorrix {
namespace {

constexpr Color3B kMarkColor{166, 166, 166};

}  // namespace

Color4B Work::at(Pixel pixel) const { return pixel.isInPicture() ? image.pixel(pixel.x, pixel.row()) : Color4B{}; }

void Work::set(Pixel pixel, Color3B color, Fill fill) {
    if (pixel.isInPicture()) image.setPixel(pixel.x, pixel.row(), withAlpha(color, static_cast<std::uint8_t>(fill)));
}

void Work::markOnly(std::span<const Pixel> pixels) {
    for (int index = 0; index < kPictureSide * kPictureSide; ++index) {
        const Pixel pixel = Pixel::fromIndex(index);
        // Old marks go first, over the whole picture, so the second loop finds those pixels empty
        // and can mark them anew. Right and wrong fills are left alone by both loops.
        if (fillAt(pixel) == Fill::Marked) set(pixel, kBlack, Fill::Empty);
    }
    for (const Pixel pixel : pixels) {
        if (fillAt(pixel) == Fill::Empty) set(pixel, kMarkColor, Fill::Marked);
    }
}

bool Work::areRight(std::span<const Pixel> pixels) const {
    return std::ranges::all_of(pixels, [this](Pixel pixel) { return fillAt(pixel) == Fill::Right; });
}

}  // namespace quorrix
