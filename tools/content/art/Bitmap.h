#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace quorrix::content {

/// Pixels with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color4B> pixels = std::vector<Color4B>(size_t(width) * height);

    static Bitmap fromPng(std::string_view bytes);
    std::string toPng() const;
    std::string toJpeg() const;

    /// Copies another bitmap to that place, and repeats its outermost pixels for `border` pixels around it.
    void paste(const Bitmap& other, int left, int top, int border);
};

}  // namespace quorrix::content
