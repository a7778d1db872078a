/*
 * Renders the running scene again after each visit, from a hook that is registered between onEnter
 * and onExit. The hook measures the screen node in viewport pixels, lets update set the camera up
 * if something moved, and then renders into that rectangle. The set-up works from the rectangle of
 * the previous visit, so a screen that changes asks for one more frame.
 */
#include "scene/widgets/JXACameraNode.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/nodes/Director.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {
namespace {

constexpr float kDistancePerEyeZ = 1.1566f;
constexpr float kPerspectiveNearPlane = 10;
constexpr float kOrthographicDepth = 1024;

PixelRect wholePixels(const Rect& rect) {
    // Far beyond any window, yet safe to add up.
    constexpr int kFarthest = 1 << 24;
    const auto whole = [](float value) { return std::clamp(saturate<int>(value), -kFarthest, +kFarthest); };
    return {whole(rect.origin.x), whole(rect.origin.y), whole(rect.size.width), whole(rect.size.height)};
}

/// The box around a node's content, in pixels from the bottom left of the pass's viewport.
Rect pixelsOf(const Node& node, const Renderer& renderer) {
    const Rect points = transformRect(node.getNodeToWorldTransform(), {Vec2{0}, node.getContentSize()});
    const PixelRect& viewport = renderer.view().viewport;
    // With a viewport 1920 pixels wide and a window of 960 points the factor is 2, so x = 100
    // points lies at pixel 200.
    const Vec2 scale = Vec2(viewport.width, viewport.height) / Director::getInstance().getWinSize().vec();
    return {points.origin * scale, {points.size.width * scale.x, points.size.height * scale.y}};
}

}  // namespace

std::uint16_t getUnUsedCameraFlag(const JXAnimNode* player) {
    unsigned taken = 0;
    if (player) {
        for (const Camera* camera : player->getCameraList()) taken |= camera ? camera->getCameraFlag() : 0;
    }
    // Each flag is a single bit, and doubling moves on to the next one. With the first two taken,
    // the loop ends at the third.
    std::uint16_t flag = Camera::kFirstUserFlag;
    while ((taken & flag) && flag < Camera::kLastUserFlag) flag *= 2;
    return flag;
}

JXACameraNode* JXACameraNode::create(JXAnimNode* player) { return autorelease(make<JXACameraNode>(player)); }

JXACameraNode::JXACameraNode(const JXAnimNode* player) { camera_->setCameraFlag(getUnUsedCameraFlag(player)); }

// The hook captures this, so it must not outlive the node.
JXACameraNode::~JXACameraNode() { Director::getInstance().removeAfterVisitHook(this); }

void JXACameraNode::setScreen(Node* screen) {
    screen_ = screen;
    requestRedraw();
}

void JXACameraNode::onEnter() {
    Director::getInstance().addAfterVisitHook(this, [this](Renderer& renderer) { onVisitCompleted(renderer); });
    Camera::onEnter();
}

void JXACameraNode::onExit() {
    Director::getInstance().removeAfterVisitHook(this);
    Camera::onExit();
}

const Node* JXACameraNode::usableScreen() const {
    const Node* screen = screen_.get();
    // An empty screen counts as none, which also keeps the aspect ratio in initCamera from
    // dividing by zero.
    return screen && screen->getContentSize().width > 0 && screen->getContentSize().height > 0 ? screen : nullptr;
}

bool JXACameraNode::initCamera(JXACamera* camera, Kind kind, float x, float y) const {
    const Node* screen = usableScreen();
    if (!screen || !camera) return false;
    const auto [width, height] = screen->getContentSize();

    if (kind == Kind::Perspective) {
        const float reach = settings_.eyeZ * kDistancePerEyeZ;
        // With eyeZ at 160 the reach is about 185. At a parent scale of 2 the camera stands at a
        // depth of about 370 and looks at 185; at a scale of 1 it looks at depth 0.
        const float distance = reach * JXAUtils::getParentScaleY(this, nullptr);
        camera->initPerspective(settings_.fieldOfView, width / height, kPerspectiveNearPlane, distance + height / 2);
        camera->setPosition3D(Vec3(x, y, distance) + settings_.lookAtOffset);
        camera->lookAt(Vec3(x, y, distance - reach) + settings_.lookAtOffset, settings_.up);
    } else if (kind == Kind::Orthographic) {
        // This kind ignores x, y and the look-at settings: the camera sits unrotated at the
        // origin.
        camera->initOrthographic(width, height, -kOrthographicDepth, kOrthographicDepth);
        camera->setPosition3D(Vec3{0});
        camera->setRotation3D(Vec3{0});
    }
    // A kind that is neither of the two leaves the camera as it was and still gives true.
    return true;
}

void JXACameraNode::update(float) {
    const Vec2 position = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    if (screenPixels_ == setUpPixels_ && position == setUpPosition_) return;
    setUpPixels_ = screenPixels_;
    setUpPosition_ = position;
    initCamera(camera_, settings_.kind, position.x, position.y);
}

void JXACameraNode::onVisitCompleted(Renderer& renderer) {
    Director& director = Director::getInstance();
    Scene* scene = director.getRunningScene();
    const Node* screen = usableScreen();
    if (!screen || !scene) return;

    // Runs before screenPixels_ is replaced below, so it still sees the rectangle of the previous
    // visit.
    update(0);
    const Rect pixels = pixelsOf(*screen, renderer);
    // The set-up goes by the rectangle of the frame before, and frames are only drawn on request.
    if (wholePixels(pixels) != wholePixels(screenPixels_)) director.requestRedraw();
    // The next update finds this different from setUpPixels_ if the screen has changed, and sets
    // the camera up again.
    screenPixels_ = pixels;
    camera_->render(renderer, *scene, scene->getNodeToParentTransform(), wholePixels(pixels));
}

}  // namespace quorrix::JXANIM
