#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/draw/Image.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/nodes/Node.h"

namespace quorrix {

/// A picture of other nodes, which shows the area from (0, 0) to its size at the content scale. It always has 8-bit
/// colour with alpha and a stencil. Its children, if it has any, are drawn into it in every frame.
class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string& path)>;

    /// Null when the size, in points, is empty or too large.
    static Ptr<RenderTexture> create(int width, int height);
    virtual bool initWithWidthAndHeight(int width, int height);

    /// Shows the picture. It is centred on the area, and drawn by this node though it is not a child.
    Sprite* getSprite() const { return sprite_; }

    /// Replaces the picture, at once, with the node as it lies in its parent, over transparent black.
    void capture(Node& node);
    Image toImage();
    /// Writes a PNG file of that name into the writable folder; on success, calls back in the next frame.
    bool saveToFile(const std::string& fileName, SaveCallback callback);

    void onEnter() override;
    void onExit() override;
    /// Calls `draw`, then shows the sprite.
    void visit(Renderer& renderer, const Mat4& parentWorld) override;
    /// Draws the children into the picture.
    void draw(Renderer& renderer, const Mat4& world) override;

private:
    void beginPicture();
    View view() const;

    std::unique_ptr<RenderTarget> target_;
    Renderer renderer_;
    Ptr<Sprite> sprite_;
};

}  // namespace quorrix
