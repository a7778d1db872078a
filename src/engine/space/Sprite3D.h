#pragma once

#include <string>
#include <vector>

#include "engine/display/VisualNode.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Vertex.h"
#include "engine/space/Pose.h"

namespace quorrix {

/// An unlit model around the node's origin, in points. Like any node it lies over what was drawn before it.
///
/// There is no depth buffer: the faces that are turned to the eye are drawn from far to near, which is right unless
/// they cut through one another.
class Sprite3D : public VisualNode {
public:
    /// Takes the model of an OBJ file; false leaves the sprite as it was.
    bool initWithFile(const std::string& file);
    /// An image file that cannot be read changes nothing. Without a texture the model has the node's colour.
    void setTexture(const std::string& file);

    /// Moves the model within the node.
    void setPose(const Pose& pose) { setVisibleProperty(pose_, pose); }
    const Pose& getPose() const { return pose_; }

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    struct Face {
        float depth;
        std::size_t firstVertex;
    };

    void findFrontFaces(const Mat4& toClipSpace, bool mirrored);

    std::vector<ModelVertex> vertices_;
    Ptr<Texture> texture_;
    Pose pose_;
    // Only kept between frames for their memory.
    std::vector<Face> frontFaces_;
    std::vector<ModelVertex> sorted_;
};

}  // namespace quorrix
