/*
 * Keeps textures alive by name: load looks in the map first and reads the file on a miss, and a
 * failed read stores nothing, so the next load tries again.
 */
#include "engine/draw/TextureCache.h"

#include <utility>

#include "engine/base/Immortal.h"

namespace quorrix {

TextureCache& TextureCache::instance() {
    static Immortal<TextureCache> cache;
    return *cache;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    std::optional<Image> image = Image::load(file);
    return image ? add(file, make<Texture>(std::move(*image))) : nullptr;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::add(const std::string& key, Ptr<Texture> texture) { return textures_[key] = std::move(texture); }

void TextureCache::remove(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference; bare pointers handed out by load or find do not
    // keep an entry.
    std::erase_if(textures_, [](const auto& entry) { return !entry.second || entry.second->referenceCount() == 1; });
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace quorrix
