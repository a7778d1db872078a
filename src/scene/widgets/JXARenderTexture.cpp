/*
 * Switches between drawing children directly and through the texture without showing the texture
 * before it is filled. setUseFBO schedules updates, draw notes that a pass has happened, and the
 * next update settles the mode and unschedules itself.
 */
#include "scene/widgets/JXARenderTexture.h"

namespace quorrix {

JXARenderTexture* JXARenderTexture::create(int width, int height) {
    const auto node = make<JXARenderTexture>();
    // If the set-up fails, the local owner frees the node on return.
    return node->initWithWidthAndHeight(width, height) ? autorelease(node) : nullptr;
}

void JXARenderTexture::setUseFBO(bool use) {
    mode_ = use ? Mode::Switching : Mode::Direct;
    drawn_ = false;
    scheduleUpdate();
    requestRedraw();
}

void JXARenderTexture::update(float) {
    if (!drawn_) return;
    if (Sprite* sprite = getSprite()) sprite->setVisible(isUseFBO());
    if (mode_ == Mode::Switching) setVisibleProperty(mode_, Mode::ThroughTexture);
    unscheduleUpdate();
}

void JXARenderTexture::visit(Renderer& renderer, const Mat4& parentWorld) {
    if (mode_ == Mode::ThroughTexture) {
        RenderTexture::visit(renderer, parentWorld);
    } else {
        // While switching, the children still appear directly, and draw below already runs the
        // texture's own drawing.
        Node::visit(renderer, parentWorld);
    }
}

void JXARenderTexture::draw(Renderer& renderer, const Mat4& world) {
    if (isUseFBO()) RenderTexture::draw(renderer, world);
    drawn_ = true;
}

}  // namespace quorrix
