/*
 * Gives a camera its projection and draws a tree of nodes through it. The projection, set by one
 * of the two init methods, is joined with the inverse of the camera's own transform to lead from
 * world to clip space. Rendering narrows the renderer's view to the visible part of an area,
 * visits the tree, then puts back the view and the director's camera mask.
 */
#include "engine/space/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nodes/Director.h"

namespace quorrix {
namespace {

/// Carries clip space from a viewport of `whole` to one of `part`, so that everything stays on its pixel.
Mat4 cropping(const PixelRect& whole, const PixelRect& part) {
    const Vec2 wholeSize(whole.width, whole.height);
    // With `whole` 100 wide from 0 and `part` 50 wide from 50, x runs from 0 to 1 in clip space,
    // which the matrix stretches to -1 to 1.
    const Vec2 low = (Vec2(part.x, part.y) - Vec2(whole.x, whole.y)) / wholeSize * 2.f - 1.f;
    const Vec2 high = low + Vec2(part.width, part.height) / wholeSize * 2.f;
    return glm::ortho(low.x, high.x, low.y, high.y, 1.f, -1.f);
}

}  // namespace

void Camera::initPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // At 90 degrees and a near plane of 1, `top` is 1; an aspect of 2 then gives sides at -2 and
    // 2.
    const float top = nearPlane * std::tan(glm::radians(fieldOfView) / 2);
    projection_ = glm::frustum(-top * aspect, top * aspect, -top, top, nearPlane, farPlane);
}

void Camera::initOrthographic(float width, float height, float nearPlane, float farPlane) {
    projection_ = glm::ortho(0.f, width, 0.f, height, nearPlane, farPlane);
}

void Camera::lookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = glm::normalize(target - getPosition3D());
    const Vec3 degrees = glm::degrees(glm::eulerAngles(glm::quatLookAt(direction, up)));
    setRotation3D({degrees.x, degrees.y, -degrees.z});  // A node turns clockwise about z.
}

std::optional<Mat4> Camera::getViewProjection() const {
    if (!projection_) return std::nullopt;
    return *projection_ * glm::inverse(getNodeToWorldTransform());
}

void Camera::render(Renderer& renderer, Node& root, const Mat4& parentWorld, const PixelRect& area) const {
    const View outer = renderer.view();
    // Only the visible part becomes the viewport. The crop makes up for the cut, so an overhanging
    // area is not squeezed.
    const PixelRect shown = intersection(area, {0, 0, outer.viewport.width, outer.viewport.height});
    const std::optional<Mat4> viewProjection = getViewProjection();
    if (!viewProjection || shown.empty()) return;

    Director& director = Director::getInstance();
    const std::uint16_t outerMask = director.getVisitingCameraMask();
    director.setVisitingCameraMask(flag_);
    renderer.switchView({cropping(area, shown) * *viewProjection,
                         {outer.viewport.x + shown.x, outer.viewport.y + shown.y, shown.width, shown.height},
                         outer.target});
    root.visit(renderer, parentWorld);
    renderer.switchView(outer);
    director.setVisitingCameraMask(outerMask);
}

}  // namespace quorrix
