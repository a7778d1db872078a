#pragma once

#include "engine/display/RenderTexture.h"

namespace quorrix {

/// Draws its children either directly, as it does at first, or through its texture.
class JXARenderTexture : public RenderTexture {
public:
    enum class Mode {
        Direct,
        ThroughTexture,
        Switching,  ///< Still drawn directly, while the texture is filled for the first time.
    };

    /// Autoreleased; null when the size, in points, is empty or too large.
    static JXARenderTexture* create(int width, int height);

    /// The switch is complete with the first update after the node has been drawn.
    void setUseFBO(bool use);
    bool isUseFBO() const { return mode_ != Mode::Direct; }
    Mode mode() const { return mode_; }

    void update(float dt) override;
    void visit(Renderer& renderer, const Mat4& parentWorld) override;
    void draw(Renderer& renderer, const Mat4& world) override;

private:
    Mode mode_ = Mode::Direct;
    bool drawn_ = false;
};

}  // namespace quorrix
