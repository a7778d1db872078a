/*
 * Turns masked files and PVR files into data that the image code can take. unprotect strips the
 * signature and repeats the masking that protect did, while decodePvr finds the pixels behind the
 * header and divides them by alpha where they count as premultiplied. The key and the
 * premultiplication switch are globals, so they must be set before the files are read.
 */
#include "engine/draw/TextureFiles.h"

#include <algorithm>
#include <span>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"

namespace quorrix::texture_files {
namespace {

constexpr std::string_view kProtectedSignature = "QTEX";
constexpr std::string_view kPvrSignature = "PVR\3";

/// Where the header of a PVR file has its little-endian words.
enum PvrOffset : std::size_t {
    kFlagsAt = 4,
    kLayoutAt = 8,
    kHeightAt = 24,
    kWidthAt = 28,
    kMetadataSizeAt = 48,
    kHeaderSize = 52,
};
constexpr std::uint32_t kPremultipliedFlag = 2;
constexpr std::string_view kRgbaLayout = "rgba\10\10\10\10";

Key protectionKey{};
bool pvrIsPremultiplied = false;

/// Its own inverse.
std::string masked(std::string_view bytes) {
    // Every part of the key is mixed into a seed drawn from the part before, so values and order
    // both shape the stream.
    Random stream(0);
    for (const std::uint32_t part : protectionKey) stream.seed(stream.next() ^ part);
    std::string result(bytes);
    for (char& byte : result) byte = static_cast<char>(byte ^ static_cast<char>(stream.next()));
    return result;
}

std::uint32_t wordAt(std::string_view file, std::size_t offset) {
    std::uint32_t word = 0;
    // Goes from the highest byte down: 01 02 00 00 gives 0x0201. The four bytes must lie within
    // the file.
    for (std::size_t byte = sizeof word; byte-- > 0;) word = word << 8 | static_cast<std::uint8_t>(file[offset + byte]);
    return word;
}

void divideByAlpha(std::span<std::uint8_t> bytes) {
    for (; !bytes.empty(); bytes = bytes.subspan(Image::kBytesPerPixel)) {
        const int alpha = bytes[3];
        if (alpha == 0) continue;
        // Rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap is for
        // channels above their alpha.
        for (std::uint8_t& channel : bytes.first(3)) channel = std::min((channel * 255 + alpha / 2) / alpha, 255);
    }
}

}  // namespace

void setProtectionKey(const Key& key) { protectionKey = key; }

std::string protect(std::string_view imageFile) { return std::string(kProtectedSignature) + masked(imageFile); }

std::optional<std::string> unprotect(std::string_view file) {
    if (!file.starts_with(kProtectedSignature)) return std::nullopt;
    return masked(file.substr(kProtectedSignature.size()));
}

void setPvrPremultipliedAlpha(bool premultiplied) { pvrIsPremultiplied = premultiplied; }

bool isPvr(std::string_view file) { return file.starts_with(kPvrSignature); }

std::optional<Image> decodePvr(std::string_view file) {
    if (file.size() < kHeaderSize || !file.substr(kLayoutAt).starts_with(kRgbaLayout)) return std::nullopt;
    const PixelSize size{saturate<int>(wordAt(file, kWidthAt)), saturate<int>(wordAt(file, kHeightAt))};
    // substr throws for a start past the end, so the start stops there; the view of a short file
    // is then smaller than its size asks for.
    const std::size_t start = std::min(kHeaderSize + std::size_t{wordAt(file, kMetadataSizeAt)}, file.size());
    const std::string_view pixels =
        file.substr(start, std::size_t(size.width) * std::size_t(size.height) * Image::kBytesPerPixel);

    auto image = Image::fromBytes(size, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size()});
    if (image && (pvrIsPremultiplied || wordAt(file, kFlagsAt) & kPremultipliedFlag)) divideByAlpha(image->bytes());
    return image;
}

}  // namespace quorrix::texture_files
