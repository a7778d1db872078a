#pragma once

#include "engine/display/Sprite.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// Shows the texture with hard-edged pixels, at the size that the sprite has in its scene. Null hides the sprite.
inline void showPixels(Sprite* sprite, Texture* texture) {
    if (!sprite) return;
    sprite->setVisible(texture != nullptr);
    if (!texture) return;
    const Size size = sprite->getContentSize();
    texture->setFilter(Texture::Filter::Nearest);
    sprite->setTexture(texture);
    sprite->setContentSize(size);
}

}  // namespace quorrix
