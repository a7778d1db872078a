#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "games/levels/pixels/Pixel.h"

namespace quorrix {

/// The file of the picture with that index, which counts from 0.
std::string pictureFileName(int index);

/// A picture to colour by number, sorted into its colours. Transparent pixels are background and belong to none.
class PixelPicture {
public:
    struct Color {
        Color3B rgb;
        /// Top row first, from left to right.
        std::vector<Pixel> pixels;
    };
    /// In the order of their numbers.
    using Colors = std::map<ColorKey, Color>;

    /// None, with a log line, for a file that is missing, unreadable or not 50 x 50.
    static std::optional<PixelPicture> load(const std::string& file);
    explicit PixelPicture(Image source);

    /// Transparent outside the picture.
    Color4B at(Pixel pixel) const;
    /// What the board shows of the picture before it is coloured.
    const Image& grey() const { return grey_; }

    const Colors& colors() const { return colors_; }
    /// Null for a key that is no colour of this picture.
    const Color* find(ColorKey key) const;
    /// One less than the colour's number; -1 for a key that is no colour of this picture.
    int indexOf(ColorKey key) const;

private:
    Image source_;
    Image grey_;
    Colors colors_;
};

}  // namespace quorrix
