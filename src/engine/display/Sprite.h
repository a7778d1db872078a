#pragma once

#include <string>

#include "engine/display/VisualNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// A picture, anchored at its centre. It takes the size of each picture it is given and stretches to any other.
class Sprite : public VisualNode {
public:
    /// Shows nothing without a frame.
    explicit Sprite(const SpriteFrame* frame = nullptr);
    /// From the sheet frame of that name, else from the image file; null, reported as missing, when neither exists.
    static Ptr<Sprite> create(const std::string& name);

    /// Null changes nothing.
    void setFrame(const SpriteFrame* frame);
    /// Looks the name up like `create`; false leaves the sprite as it was.
    bool setFrameNamed(const std::string& name);
    /// Shows the whole texture, or nothing for null.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    /// The part of the texture to show, in points from its top left. A repeating texture tiles a larger rectangle.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setFlippedX(bool flipped) { setVisibleProperty(flippedX_, flipped); }
    void setFlippedY(bool flipped) { setVisibleProperty(flippedY_, flipped); }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    void show(Texture* texture, const Rect& rect, Size size, Vec2 offset);

    Ptr<Texture> texture_;
    Rect rect_;
    Size untrimmedSize_;
    Vec2 offset_{};
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace quorrix
