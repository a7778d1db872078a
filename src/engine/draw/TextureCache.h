#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// The textures of image files, and any others that were added, by name.
class TextureCache {
public:
    static TextureCache& instance();

    /// The texture of an image file on the search paths, read on first use; null, with a log line, when unreadable.
    Texture* load(const std::string& file);
    /// Null when nothing is cached under the key.
    Texture* find(const std::string& key) const;
    /// Caches a texture, replacing what the key held, and returns it.
    Texture* add(const std::string& key, Ptr<Texture> texture);
    void remove(const std::string& key);
    /// Drops the textures that only the cache holds.
    void removeUnused();
    void clear();

private:
    std::unordered_map<std::string, Ptr<Texture>> textures_;
};

}  // namespace quorrix
