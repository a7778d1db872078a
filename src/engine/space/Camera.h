#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/draw/Renderer.h"
#include "engine/nodes/Node.h"

namespace quorrix {

/// An eye in the world, looking along its negative z axis. It sees the nodes whose camera mask holds its flag.
class Camera : public Node {
public:
    /// The flags for cameras are the powers of two from the first to the last. 1 is the director's own view.
    static constexpr std::uint16_t kFirstUserFlag = 2;
    static constexpr std::uint16_t kLastUserFlag = 256;

    void setCameraFlag(std::uint16_t flag) { flag_ = flag; }
    std::uint16_t getCameraFlag() const { return flag_; }

    /// Turns the camera, from where it stands, to a point of its parent's space.
    void lookAt(const Vec3& target, const Vec3& up);
    /// From world space to clip space; nothing before the camera has been given a projection.
    std::optional<Mat4> getViewProjection() const;

    /// Draws what the camera sees of `root` over what the pass holds so far. `area` is in pixels from the bottom left
    /// of the pass's viewport, and may reach beyond it.
    void render(Renderer& renderer, Node& root, const Mat4& parentWorld, const PixelRect& area) const;

protected:
    /// The field of view is vertical, in degrees.
    void initPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    /// Shows the area from the camera's own position up and to the right.
    void initOrthographic(float width, float height, float nearPlane, float farPlane);

private:
    std::optional<Mat4> projection_;
    std::uint16_t flag_ = 1;
};

}  // namespace quorrix
