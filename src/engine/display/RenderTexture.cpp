/*
 * Draws nodes into an off-screen target with a renderer of its own and shows the result through a
 * sprite that holds the target's texture. Capture draws one node right away, while visit redraws
 * the children, if there are some, before it shows the sprite. Both start from transparent black,
 * so each replaces the earlier picture. Target and sprite exist only once initialization has
 * succeeded, which is why the methods check for them.
 */
#include "engine/display/RenderTexture.h"

#include <cmath>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/draw/ContentScale.h"
#include "engine/draw/pass/Painter.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"

namespace quorrix {

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto texture = make<RenderTexture>();
    return texture->initWithWidthAndHeight(width, height) ? texture : nullptr;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    const auto toPixels = [](int points) {
        // Rounds to whole pixels: 101 points at a scale of 1.5 are 151.5, which becomes 152.
        return saturate<int>(std::round(static_cast<float>(points) * contentScale()));
    };
    const PixelSize size{toPixels(width), toPixels(height)};
    if (size.empty() || size.width > Image::kMaxSide || size.height > Image::kMaxSide) return false;
    target_ = std::make_unique<RenderTarget>(size);
    sprite_ = make<Sprite>();
    sprite_->setTexture(target_->texture());
    // The target's first row is the bottom of the picture, but a sprite takes the first row for
    // the top.
    sprite_->setFlippedY(true);
    // Placing the sprite at its own anchor point puts its lower left corner on this node's origin.
    sprite_->setPosition(sprite_->getAnchorPointInPoints());
    return true;
}

void RenderTexture::capture(Node& node) {
    if (!target_) return;
    beginPicture();
    // The identity stands in for the parent's transform, so the node's own position counts but its
    // ancestors' do not.
    node.visit(renderer_, Mat4{1});
    renderer_.end();
    requestRedraw();
}

Image RenderTexture::toImage() { return target_ ? painter::read(view()) : Image(); }

bool RenderTexture::saveToFile(const std::string& fileName, SaveCallback callback) {
    const std::string path = Files::instance().writablePath() + fileName;
    if (!target_ || !target_->bind() || !toImage().savePng(path)) return false;
    if (!callback) return true;
    // The timer is owned by the target's address, not the node's: it has to run though the node is in no scene.
    Director::getInstance().getScheduler().scheduleOnce(
        static_cast<const void*>(target_.get()), path, 0,
        [self = Ptr<RenderTexture>(this), path, callback = std::move(callback)] { callback(self, path); });
    return true;
}

void RenderTexture::visit(Renderer& renderer, const Mat4& parentWorld) {
    if (!isVisible() || !target_) return;
    const Mat4 world = parentWorld * getNodeToParentTransform();
    // The picture has to be finished before the sprite shows it, or the sprite would lag one frame
    // behind.
    draw(renderer, world);
    sprite_->visit(renderer, world);
}

void RenderTexture::draw(Renderer&, const Mat4&) {
    if (!target_ || getChildren().empty()) return;
    beginPicture();
    // Children start from the identity, as this node's transform is applied later, to the sprite;
    // using it here would apply it twice.
    for (const Ptr<Node>& child : getSortedChildren()) child->visit(renderer_, Mat4{1});
    renderer_.end();
}

void RenderTexture::onEnter() {
    Node::onEnter();
    // The sprite is not among the children, so entering and leaving must be passed on to it by
    // hand.
    if (sprite_) sprite_->onEnter();
}

void RenderTexture::onExit() {
    if (sprite_ && sprite_->isRunning()) sprite_->onExit();
    Node::onExit();
}

void RenderTexture::beginPicture() { renderer_.begin(view(), Color4B{}); }

// Callers must have checked that there is a target.
View RenderTexture::view() const {
    return {flatProjection(target_->texture()->size()), target_->area(), target_.get()};
}

}  // namespace quorrix
