/*
 * Builds frames, asking the texture for a corner reach only when the picture is untrimmed, since a
 * trimmed one has transparent margins.
 */
#include "engine/draw/SpriteFrame.h"

#include <utility>

namespace quorrix {

SpriteFrame::SpriteFrame(Ptr<Texture> texture) : SpriteFrame(texture, {{}, texture->size()}, texture->size(), {}) {}

SpriteFrame::SpriteFrame(Ptr<Texture> texture, const Rect& rect, Size size, Vec2 offset)
    : texture_(std::move(texture)), rect_(rect), size_(size), offset_(offset) {
    if (texture_ && rect.size == size && offset == Vec2(0)) cornerReach_ = texture_->cornerReachIn(rect);
}

}  // namespace quorrix
