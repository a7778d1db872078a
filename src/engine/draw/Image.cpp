/*
 * Turns encoded pictures into plain RGBA pixels in memory, and such pixels back into PNG files.
 * Loading reads the file and passes it to decode, which unwraps protected data, sends PVR data its
 * own way, and checks the header of the rest before SDL_image decodes it. A failure on that path
 * is logged with the name and yields no image. Size and bytes change together: four bytes a pixel,
 * in rows without gaps.
 */
#include "engine/draw/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/draw/TextureFiles.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";

std::size_t byteCount(PixelSize size) {
    // The sides are widened before they are multiplied, as the product of large ones would
    // overflow an int.
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * Image::kBytesPerPixel;
}

bool isUsable(PixelSize size) {
    return !size.empty() && size.width <= Image::kMaxSide && size.height <= Image::kMaxSide;
}

/// 0 when the number lies past the end.
int bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) return 0;
    std::uint32_t value = 0;
    // Without the cast a byte above 0x7f could be negative and fill the higher bits with ones. The
    // bytes 0x01 0x02 give 258.
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    // A number too big for an int stays huge, so the size check still refuses it.
    return saturate<int>(value);
}

// The signature takes 8 bytes, and the length and type of the first chunk 4 each, so the width
// starts at byte 16 and the height at 20. A file that ends earlier yields an empty size.
PixelSize declaredPngSize(std::string_view png) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    return {bigEndian(png, kWidthAt, 4), bigEndian(png, kHeightAt, 4)};
}

// Walks from segment to segment until it meets a frame header, which holds the size. Without one
// the size is empty and the file is refused.
PixelSize declaredJpegSize(std::string_view jpeg) {
    constexpr int kBaselineFrame = 0xffc0;
    constexpr int kProgressiveFrame = 0xffc2;
    constexpr std::size_t kLengthAt = 2, kHeightAt = 5, kWidthAt = 7;
    std::size_t segment = kJpegStart.size();
    while (segment < jpeg.size()) {
        const int marker = bigEndian(jpeg, segment, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // A frame header stores the height before the width.
            return {bigEndian(jpeg, segment + kWidthAt, 2), bigEndian(jpeg, segment + kHeightAt, 2)};
        }
        // The stored length counts its own two bytes but not the marker: a segment at 2 with
        // length 16 is followed by one at 20. A length past the end reads as 0, and the step of 2
        // still ends the loop.
        segment += kLengthAt + static_cast<std::size_t>(bigEndian(jpeg, segment + kLengthAt, 2));
    }
    return {};
}

/// What the decoder would not mind: other formats, a header that asks for gigabytes, and a JPEG file cut short.
const char* reasonToRefuse(std::string_view encoded) {
    const bool isPng = encoded.starts_with(kPngSignature);
    if (!isPng && !encoded.starts_with(kJpegStart)) return "it is neither PNG nor JPEG";
    // Looks at the declared size before decoding, so that a small file cannot make the decoder
    // allocate a huge picture.
    if (!isUsable(isPng ? declaredPngSize(encoded) : declaredJpegSize(encoded))) return "its size is out of range";
    // The end mark is sought after the last scan, because an embedded thumbnail may bring an end
    // mark of its own. A file without a scan is refused as well.
    if (!isPng && encoded.find(kJpegEnd, encoded.rfind(kJpegScan)) == std::string_view::npos) return "it is cut short";
    return nullptr;
}

SurfacePtr decodeToRgba(std::string_view encoded) {
    // SDL_TRUE lets the loader close the stream, whether or not it succeeds.
    SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), saturate<int>(encoded.size())), SDL_TRUE),
                       SDL_FreeSurface);
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    return {SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

}  // namespace

// A negative side would become a huge byte count, so empty sizes are set to zero first. The bytes
// are counted from size_, which must therefore stay declared before them.
Image::Image(PixelSize size) : size_(size.empty() ? PixelSize{} : size), bytes_(byteCount(size_)) {}

std::optional<Image> Image::load(const std::string& file) {
    const std::optional<std::string> encoded = Files::instance().read(file);
    if (encoded) return decode(*encoded, file);
    log::missing("image", file);
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view encoded, std::string_view name) {
    const std::optional<std::string> unprotected = texture_files::unprotect(encoded);
    // The view now points into the unwrapped string, which has to live until decoding is over.
    if (unprotected) encoded = *unprotected;
    if (texture_files::isPvr(encoded)) {
        std::optional<Image> image = texture_files::decodePvr(encoded);
        if (!image) log::error("cannot read image ", name, ": it is cut short, or not of 8-bit RGBA pixels");
        return image;
    }

    const char* refusal = reasonToRefuse(encoded);
    const SurfacePtr surface = refusal ? SurfacePtr(nullptr, SDL_FreeSurface) : decodeToRgba(encoded);
    if (!surface) {
        log::error("cannot read image ", name, ": ", refusal ? refusal : SDL_GetError());
        return std::nullopt;
    }
    Image image({surface->w, surface->h});
    std::memcpy(image.bytes_.data(), surface->pixels, image.bytes_.size());  // Rows of 32-bit pixels are not padded.
    return image;
}

std::optional<Image> Image::fromBytes(PixelSize size, std::span<const std::uint8_t> bytes) {
    // The size is checked first, so negative sides never reach the byte count.
    if (!isUsable(size) || bytes.size() != byteCount(size)) return std::nullopt;
    Image image(size);
    std::copy(bytes.begin(), bytes.end(), image.bytes_.begin());
    return image;
}

bool Image::savePng(const std::string& path) const {
    // SDL asks for writable pixels even where it only reads them.
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width(), height(),
                                           8 * kBytesPerPixel, width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    constexpr std::size_t kRoomForHeaders = 1024;
    // The memory stream cannot grow, so the buffer is made larger than the raw pixels: 100 x 100
    // pixels are 40000 bytes and get 61024.
    std::string encoded(bytes_.size() * 3 / 2 + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), saturate<int>(encoded.size()));
    const bool isEncoded = surface && stream && IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    if (stream) {
        // The stream's position is the length of the PNG data, so it must be read before the
        // stream is closed. The unused rest is cut off.
        encoded.resize(saturate<std::size_t>(SDL_RWtell(stream)));
        SDL_RWclose(stream);
    }
    if (!isEncoded) log::error("cannot write image ", path, ": ", SDL_GetError());
    return isEncoded && Files::write(path, encoded);
}

Color4B Image::pixel(int x, int y) const {
    if (!contains(x, y)) return {};
    // In an image 10 wide, the pixel (2, 3) is number 32 and starts at byte 128.
    const std::uint8_t* at = &bytes_[static_cast<std::size_t>(y * width() + x) * kBytesPerPixel];
    return {at[0], at[1], at[2], at[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    if (!contains(x, y)) return;
    std::memcpy(&bytes_[static_cast<std::size_t>(y * width() + x) * kBytesPerPixel], &color, kBytesPerPixel);
}

std::vector<std::uint8_t> Image::takeBytes() {
    // With the size at zero, pixel and setPixel treat every position as outside and leave the
    // missing bytes alone.
    size_ = {};
    return std::exchange(bytes_, {});
}

bool Image::contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

}  // namespace quorrix
