#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// One picture within a texture. All measures are in points.
class SpriteFrame : public Ref {
public:
    /// The whole texture, which must not be null.
    explicit SpriteFrame(Ptr<Texture> texture);
    SpriteFrame(Ptr<Texture> texture, const Rect& rect, Size size, Vec2 offset);

    Texture* texture() const { return texture_.get(); }
    /// Where the picture lies, from the texture's top left.
    const Rect& rect() const { return rect_; }
    /// The picture's size before the sheet trimmed its transparent margin.
    Size size() const { return size_; }
    /// The bottom left of the trimmed picture within the untrimmed one.
    Vec2 offset() const { return offset_; }
    /// For a picture that is opaque but for its corners, as a panel is: how far these reach in along each side.
    std::optional<float> cornerReach() const { return cornerReach_; }
    /// The trimmed picture in its place within the untrimmed size.
    Quad quad() const { return texture_->quadOf(rect_, offset_); }

private:
    Ptr<Texture> texture_;
    Rect rect_;
    Size size_;
    Vec2 offset_;
    std::optional<float> cornerReach_;
};

}  // namespace quorrix
