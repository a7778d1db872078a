/*
 * Loads a picture, sorts its pixels by colour and derives the grey image from it. load checks the
 * size before it constructs; a caller that uses the constructor directly has to bring a 50 x 50
 * image itself. The sorting happens once, and a colour's place in the sorted map gives its number.
 */
#include "games/levels/pixels/PixelPicture.h"

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace quorrix {
namespace {

constexpr double kGreyGain = 1.5;

/// Light colours wrap around to dark greys, so that they stand out from the paper.
Color4B greyOf(Color4B color) {
    // Luminance 170 gives 255, while 171 gives 256 and wraps to 0; white gives 382 and ends at
    // 126. The step through int matters, since converting a double beyond 255 straight to a byte
    // is undefined.
    const auto grey = static_cast<std::uint8_t>(static_cast<int>(luminanceOf(color.rgb()) * kGreyGain));
    return {grey, grey, grey, color.a};
}

}  // namespace

// Index 0 is fp_1.png. The sum is made in 64 bits, so the largest int does not overflow.
std::string pictureFileName(int index) { return concat("fp_", std::int64_t{index} + 1, ".png"); }

std::optional<PixelPicture> PixelPicture::load(const std::string& file) {
    std::optional<Image> image = Image::load(file);
    if (!image) return std::nullopt;
    if (image->size() != kPictureSize) {
        log::error("picture ", file, " is refused: it is not ", kPictureSide, " x ", kPictureSide);
        return std::nullopt;
    }
    return PixelPicture(std::move(*image));
}

PixelPicture::PixelPicture(Image source) : source_(std::move(source)), grey_(source_) {
    // From the highest y down, because that is the top row and the pixel lists promise it first.
    for (int y = kPictureSide - 1; y >= 0; --y) {
        for (int x = 0; x < kPictureSide; ++x) {
            const Pixel pixel{x, y};
            const Color4B bytes = at(pixel);
            if (bytes.a == 0) continue;
            Color& color = colors_[keyOf(bytes)];
            color.rgb = bytes.rgb();
            color.pixels.push_back(pixel);
            grey_.setPixel(x, pixel.row(), greyOf(bytes));
        }
    }
}

Color4B PixelPicture::at(Pixel pixel) const {
    return pixel.isInPicture() ? source_.pixel(pixel.x, pixel.row()) : Color4B{};
}

const PixelPicture::Color* PixelPicture::find(ColorKey key) const {
    const auto found = colors_.find(key);
    return found == colors_.end() ? nullptr : &found->second;
}

int PixelPicture::indexOf(ColorKey key) const {
    const auto found = colors_.find(key);
    return found == colors_.end() ? -1 : static_cast<int>(std::distance(colors_.begin(), found));
}

}  // namespace quorrix
