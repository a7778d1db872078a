/*
 * Remembers which part of a texture to show and where it lies in the untrimmed picture, and makes
 * one quad of it when drawn. Frames, whole textures and rectangles all pass through show, which
 * also sets the content size. A different content size set afterwards stretches the picture, since
 * draw compares the two.
 */
#include "engine/display/Sprite.h"

#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"

namespace quorrix {

Sprite::Sprite(const SpriteFrame* frame) {
    setAnchorPoint({0.5f, 0.5f});
    setFrame(frame);
}

Ptr<Sprite> Sprite::create(const std::string& name) {
    const Ptr<SpriteFrame> frame = SpriteSheets::instance().frameOrImage(name);
    return frame ? make<Sprite>(frame) : nullptr;
}

void Sprite::setFrame(const SpriteFrame* frame) {
    if (frame) show(frame->texture(), frame->rect(), frame->size(), frame->offset());
}

bool Sprite::setFrameNamed(const std::string& name) {
    const Ptr<SpriteFrame> frame = SpriteSheets::instance().frameOrImage(name);
    setFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    const Size size = texture ? texture->size() : Size{};
    show(texture, {{}, size}, size, {});
}

// Drops the offset of an earlier frame: the rectangle now counts as the whole picture.
void Sprite::setTextureRect(const Rect& rect) { show(texture_, rect, rect.size, {}); }

void Sprite::show(Texture* texture, const Rect& rect, Size size, Vec2 offset) {
    setVisibleProperty(texture_, Ptr<Texture>(texture));
    setVisibleProperty(rect_, rect);
    setVisibleProperty(untrimmedSize_, size);
    setVisibleProperty(offset_, offset);
    setContentSize(size);
}

void Sprite::draw(Renderer& renderer, const Mat4& world) {
    // The untrimmed size is a divisor below, so a side of zero must not get through.
    if (!texture_ || untrimmedSize_.width <= 0 || untrimmedSize_.height <= 0) return;
    const Size& size = getContentSize();
    // A picture 40 wide in a content size 80 wide has a stretch of 2, so a trimmed edge 5 points
    // in moves to 10.
    const Vec2 stretch = size.vec() / untrimmedSize_.vec();
    Quad quad = texture_->quadOf(rect_, offset_);
    quad.bottomLeft *= stretch;
    quad.topRight *= stretch;
    // Mirroring works within the content size, so it has to come after the stretch.
    quad.mirror(size, flippedX_, flippedY_);
    renderer.drawQuads(material(texture_), world, {&quad, 1}, tint());
}

}  // namespace quorrix
