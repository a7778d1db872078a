#pragma once

#include <string>
#include <vector>

#include "engine/display/VisualNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Vertex.h"

namespace quorrix {

class JsonFile;

/// Layers of equal, upright tiles. Its size is that of the widest row and the tallest layer.
class TileMap : public VisualNode {
public:
    /// Null, with a log line, when the file or one of its pictures cannot be read.
    static Ptr<TileMap> create(const std::string& file);

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    /// Tiles that follow one another in a row and share a texture.
    struct Run {
        Ptr<Texture> texture;
        Rect area;
        std::vector<Quad> quads;
    };

    void read(JsonFile& file);
    void addTile(const SpriteFrame& frame, const Rect& cell);

    std::vector<Run> runs_;  // From the lowest layer up.
};

}  // namespace quorrix
