/*
 * Reads sprite sheets into frames and keeps them in one table by name. Loading goes from the
 * sheet's file through its image to the single frames, and one bad frame fails the whole sheet, so
 * the table never receives half of one. The set of complete sheets spares a second reading. It
 * must be emptied whenever frames are dropped, or load would report success without bringing them
 * back.
 */
#include "engine/draw/SpriteSheets.h"

#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace quorrix {
namespace {

template <std::size_t N>
using Measures = std::array<float, N>;

/// Reads N pixel counts, separated by blanks; none unless there are exactly that many. An absent key gives `fallback`.
template <std::size_t N>
std::optional<Measures<N>> readMeasures(const Dictionary& entry, std::string_view key, Measures<N> fallback = {}) {
    if (!entry.contains(key)) return fallback;
    std::istringstream words(entry.getString(key));
    Measures<N> measures{};
    for (float& measure : measures) {
        int count = 0;
        // Extraction fails on a missing word, on text and on a number too large for an int, so all
        // of these are refused along with counts out of range.
        if (!(words >> count) || count < 0 || count > Image::kMaxSide) return std::nullopt;
        measure = static_cast<float>(count);
    }
    // Anything left over spoils the entry: for two measures "10 20" passes, while "10 20 30" and
    // "10 20.5" do not.
    std::string rest;
    return words >> rest ? std::nullopt : std::optional(measures);
}

/// Null unless the picture lies within both the texture and its own untrimmed size.
Ptr<SpriteFrame> readFrame(const Dictionary& entry, Texture& texture) {
    const auto rect = readMeasures<4>(entry, "rect");
    if (!rect) return nullptr;
    const auto [x, y, width, height] = *rect;
    // An untrimmed frame may leave out its size, which is then that of its rect.
    const auto size = readMeasures<2>(entry, "size", {width, height});
    const auto offset = readMeasures<2>(entry, "offset");
    if (!size || !offset || width == 0 || height == 0) return nullptr;

    const auto [fullWidth, fullHeight] = *size;
    const auto [left, top] = *offset;
    const PixelSize limit = texture.pixelSize();
    if (x + width > static_cast<float>(limit.width) || y + height > static_cast<float>(limit.height)) return nullptr;
    if (left + width > fullWidth || top + height > fullHeight) return nullptr;

    const float scale = texture.pixelsPerPoint();
    // The sheet measures the offset from the top, a frame from the bottom. With a full height of
    // 100, a top of 10 and a height of 60, the bottom offset is 30 pixels, or 15 points at 2
    // pixels per point.
    return make<SpriteFrame>(&texture, Rect{Vec2{x, y} / scale, Size{width, height} / scale},
                             Size{fullWidth, fullHeight} / scale, Vec2{left, fullHeight - top - height} / scale);
}

std::optional<SpriteSheets::Frames> readSheet(const std::string& path, std::string& error) {
    const Ptr<Dictionary> sheet = parsePropertyList(Files::instance().read(path).value_or(""), error);
    if (!sheet) return std::nullopt;
    const auto* entries = sheet->get<Dictionary>("frames");
    const std::string image = sheet->getString("image");
    if (!entries || image.empty()) {
        error = "it needs an image and frames";
        return std::nullopt;
    }
    // The image is sought beside the sheet: "ui/panel.plist" naming "panel.png" gives
    // "ui/panel.png". It is loaded before the frames, whose checks need its size.
    Texture* texture = TextureCache::instance().load(std::filesystem::path(path).replace_filename(image).string());
    if (!texture) {
        error = "its image cannot be read";
        return std::nullopt;
    }
    SpriteSheets::Frames frames;
    for (const auto& [name, value] : *entries) {
        // A value that is no dictionary gives null here and is reported like a frame with bad
        // measures.
        const auto* entry = dynamic_cast<const Dictionary*>(value.get());
        const Ptr<SpriteFrame>& frame = frames[name] = entry ? readFrame(*entry, *texture) : nullptr;
        if (!frame) {
            error = concat("frame ", name, " has bad measures");
            return std::nullopt;
        }
    }
    return frames;
}

}  // namespace

SpriteSheets& SpriteSheets::instance() {
    static Immortal<SpriteSheets> sheets;
    return *sheets;
}

std::optional<SpriteSheets::Frames> SpriteSheets::read(const std::string& file) {
    const std::string path = Files::instance().resolve(file);
    if (path.empty()) {
        log::missing("sheet", file);
        return std::nullopt;
    }
    std::string error;
    std::optional<Frames> frames = readSheet(path, error);
    if (!frames) log::error("cannot read sheet ", file, ": ", error);
    return frames;
}

bool SpriteSheets::load(const std::string& file) {
    // The key is the name as given, so another spelling of the same path reads the sheet again.
    if (completeSheets_.contains(file)) return true;
    std::optional<Frames> frames = read(file);
    if (!frames) return false;
    // merge moves over only names that are still free, so frames already handed out are not
    // replaced.
    frames_.merge(*frames);
    completeSheets_.insert(file);
    return true;
}

SpriteFrame* SpriteSheets::frame(const std::string& name) const {
    const auto entry = frames_.find(name);
    return entry == frames_.end() ? nullptr : entry->second.get();
}

Ptr<SpriteFrame> SpriteSheets::frameOrImage(const std::string& name) const {
    if (SpriteFrame* found = frame(name)) return found;
    Texture* texture = TextureCache::instance().load(name);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

void SpriteSheets::add(const std::string& name, Ptr<SpriteFrame> frame) {
    // Unlike load, this replaces a frame of the same name. A null frame is ignored.
    if (frame) frames_[name] = std::move(frame);
}

void SpriteSheets::removeUnused() {
    // Sprites hold a frame's texture rather than the frame, so a sheet is in use when its texture has a holder besides
    // its idle frames and the texture cache.
    std::unordered_map<const Texture*, int> holders;
    // Counts each texture's idle frames, those that only this table holds. A texture without any
    // still gets an entry, with 0.
    for (const auto& [name, frame] : frames_) holders[frame->texture()] += frame->referenceCount() == 1;
    // The 1 is the cache's reference. With three idle frames a cached texture has 4 references and
    // stays listed as unused; a sprite makes it 5, which is more than 3 + 1, so it is struck off.
    std::erase_if(holders, [](const auto& held) { return held.first->referenceCount() > held.second + 1; });
    const auto isUnused = [&](const auto& entry) {
        return entry.second->referenceCount() == 1 && holders.contains(entry.second->texture());
    };
    // Frames do not record their sheet, so every sheet is forgotten. Loading one again adds just
    // the names that are gone.
    if (std::erase_if(frames_, isUnused) > 0) completeSheets_.clear();
}

void SpriteSheets::clear() {
    frames_.clear();
    completeSheets_.clear();
}

}  // namespace quorrix
