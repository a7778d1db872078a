/*
 * Converts between encoded images and plain pixels by way of the stb libraries, and copies one
 * bitmap into another. A sheet is made by decoding its frames, pasting them into one large bitmap
 * and encoding that.
 */
#include "content/art/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "content/source/Source.h"

namespace quorrix::content {
namespace {

// Given to stb as the channel count, so Color4B must stay four single bytes in the order red,
// green, blue, alpha.
constexpr int kChannels = sizeof(Color4B);
constexpr int kJpegQuality = 92;

void appendTo(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Bitmap Bitmap::fromPng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Whatever channels the PNG has, stb converts them to kChannels. The pointer frees its buffer
    // on the throw as well.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) throw Error("a rendered drawing is not a PNG file");
    // The pixels get their size from the width and height given here, which makes room for the
    // copy below.
    Bitmap bitmap{width, height};
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * kChannels);
    return bitmap;
}

std::string Bitmap::toPng() const {
    std::string bytes;
    stbi_write_png_to_func(appendTo, &bytes, width, height, kChannels, pixels.data(), width * kChannels);
    return bytes;
}

std::string Bitmap::toJpeg() const {
    std::string bytes;
    stbi_write_jpg_to_func(appendTo, &bytes, width, height, kChannels, pixels.data(), kJpegQuality);
    return bytes;
}

// The caller must leave room for the border on all four sides, and the other bitmap must not be
// empty. Clamping repeats the edge: for a width of 3 and a border of 2, x runs from -2 to 4 and
// reads columns 0, 0, 0, 1, 2, 2, 2.
void Bitmap::paste(const Bitmap& other, int left, int top, int border) {
    for (int y = -border; y < other.height + border; ++y) {
        const Color4B* row = &other.pixels[size_t(std::clamp(y, 0, other.height - 1)) * other.width];
        for (int x = -border; x < other.width + border; ++x) {
            pixels[size_t(top + y) * width + left + x] = row[std::clamp(x, 0, other.width - 1)];
        }
    }
}

}  // namespace quorrix::content
