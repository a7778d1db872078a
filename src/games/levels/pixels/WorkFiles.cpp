/*
 * Stores the work on one picture in two files: the bytes of the image, and the fill order with two
 * bytes for each entry. What cannot be read is replaced by a blank image or an empty order, so
 * reading has no failure to report. The image's name is also its key in the texture cache, which
 * is why writing has to touch the cache too.
 */
#include "games/levels/pixels/WorkFiles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/draw/TextureCache.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

std::string pathOf(const std::string& name) { return Files::instance().writablePath() + name; }

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) {
    const std::optional<std::string> bytes = Files::instance().read(pathOf(name));
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<Image> readImage(const std::string& name) {
    const auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    std::optional<Image> image = Image::fromBytes(kPictureSize, *bytes);
    if (!image) log::warning("work image ", name, " is ignored: it has ", bytes->size(), " bytes");
    return image;
}

std::vector<Pixel> readFillOrder(const std::string& name) {
    std::vector<Pixel> order;
    const auto bytes = readBytes(name);
    if (!bytes) return order;
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2) {
        // Low byte first: 51 and 1 make 307, which is pixel (7, 6). The loop's bound leaves out an
        // odd byte at the end.
        order.push_back(Pixel::fromIndex((*bytes)[i] | (*bytes)[i + 1] << 8));
    }
    // Two bytes can hold indices up to 65535, but those from 2500 on give a row beyond the
    // picture.
    if (const auto dropped = std::erase_if(order, [](Pixel pixel) { return !pixel.isInPicture(); })) {
        log::warning("fill order ", name, ": ", dropped, " entries lie outside the picture");
    }
    return order;
}

std::string bytesOf(const std::vector<Pixel>& order) {
    std::string bytes;
    // The largest index is 2499, so two bytes are enough. The order must match readFillOrder.
    for (const Pixel pixel : order) bytes += {static_cast<char>(pixel.index()), static_cast<char>(pixel.index() >> 8)};
    return bytes;
}

}  // namespace

WorkFiles::WorkFiles(int pictureIndex) : stem_(concat("fp_work_", std::int64_t{pictureIndex} + 1)) {}

Work WorkFiles::read() const {
    return {readImage(imageName()).value_or(Image(kPictureSize)), readFillOrder(fillOrderName())};
}

bool WorkFiles::write(const Work& work) const {
    // Otherwise getTextureFromWorkData would go on returning the texture of the older image.
    TextureCache::instance().remove(imageName());
    const auto image = work.image.bytes();
    const bool imageWritten = Files::write(pathOf(imageName()), std::string(image.begin(), image.end()));
    // The write stands before the &&, so the fill order is written even if the image failed.
    return Files::write(pathOf(fillOrderName()), bytesOf(work.fillOrder)) && imageWritten;
}

void WorkFiles::remove() const {
    for (const std::string& path : {pathOf(imageName()), pathOf(fillOrderName())}) {
        if (Files::instance().exists(path) && !Files::remove(path)) log::error("cannot delete ", path);
    }
}

Texture* getTextureFromWorkData(const std::string& name) {
    // The file is asked for before the cache, because remove deletes files without clearing their
    // cached texture.
    if (!Files::instance().exists(pathOf(name))) return nullptr;
    TextureCache& cache = TextureCache::instance();
    if (Texture* cached = cache.find(name)) return cached;
    std::optional<Image> image = readImage(name);
    return image ? cache.add(name, make<Texture>(std::move(*image))) : nullptr;
}

}  // namespace quorrix
