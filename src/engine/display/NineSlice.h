#pragma once

#include <string>

#include "engine/display/VisualNode.h"
#include "engine/draw/SpriteFrame.h"

namespace quorrix {

/// The widths, in points, of the borders of a picture.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A picture, anchored at its centre, that stretches its middle and keeps its corners. Corners shrink when there is no
/// room for them. With no insets at all, the borders are a third of the picture each.
class NineSlice : public VisualNode {
public:
    explicit NineSlice(const SpriteFrame* frame = nullptr);
    /// From the sheet frame of that name, else from the image file; null, reported as missing, when neither exists.
    static Ptr<NineSlice> create(const std::string& name);

    /// Keeps the insets and the preferred size. Null takes the picture away.
    void setFrame(const SpriteFrame* frame);
    const SpriteFrame* getFrame() const { return frame_; }

    void setInsets(const Insets& insets) { setVisibleProperty(insets_, insets); }
    const Insets& getInsets() const { return insets_; }

    /// The size to stretch to; (0, 0) stands for the picture's own. Setting the content size does the same.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setContentSize(const Size& size) override { setPreferredSize(size); }

    void setFlippedX(bool flipped) { setVisibleProperty(flippedX_, flipped); }
    void setFlippedY(bool flipped) { setVisibleProperty(flippedY_, flipped); }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    Ptr<const SpriteFrame> frame_;
    Insets insets_;
    Size preferredSize_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace quorrix
