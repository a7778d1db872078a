#pragma once

#include <utility>
#include <vector>

#include "engine/display/VisualNode.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// Draws rectangles of plain colour or of one texture, and nothing between them.
///
/// A zoomed board fills the screen, and every transparent pixel of a sprite that large still has to be blended.
class Patches final : public VisualNode {
public:
    struct Group {
        Color4B color = withAlpha(kWhite);
        std::vector<Quad> quads;
    };

    /// Null for plain colour.
    void setTexture(Ptr<Texture> texture) { setVisibleProperty(texture_, texture); }
    void setGroups(std::vector<Group> groups) {
        groups_ = std::move(groups);
        requestRedraw();
    }

    void draw(Renderer& renderer, const Mat4& world) override {
        for (const auto& [color, quads] : groups_) {
            if (!quads.empty()) renderer.drawQuads({texture_, getBlend()}, world, quads, modulate(color, tint()));
        }
    }

private:
    Ptr<Texture> texture_;
    std::vector<Group> groups_;
};

}  // namespace quorrix
