#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/space/Camera.h"

namespace quorrix::JXANIM {

class JXAnimNode;

/// A camera whose projection anyone may set.
class JXACamera : public Camera {
public:
    using Camera::initOrthographic;
    using Camera::initPerspective;
};

/// Shows the running scene once more, through a camera of its own, in the rectangle of another node: its screen.
class JXACameraNode : public Camera {
public:
    enum class Kind : int { Perspective = 1, Orthographic = 2 };

    /// They count when the camera is next set up, which is when this node or its screen has moved. The zoom and the
    /// planes are only kept to be read back.
    struct Settings {
        Kind kind = Kind::Perspective;
        float fieldOfView = 60;
        float eyeZ = 160;
        Vec3 lookAtOffset{0};
        Vec3 up{0, 1, 0};
        float zoomX = 1.0e-5f;
        float zoomY = 2.0e-5f;
        float nearPlane = 10;
        float farPlane = 1000;
    };

    static JXACameraNode* create(JXAnimNode* player);
    /// Its camera takes a flag that no other camera of the player has.
    explicit JXACameraNode(const JXAnimNode* player);
    ~JXACameraNode() override;

    JXACamera* camera() const { return camera_; }
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    /// Nothing is drawn without a screen, or once it is gone.
    void setScreen(Node* screen);

    /// Sets a camera up as for a node at that place of the world. False without a camera or a screen that has an area.
    bool initCamera(JXACamera* camera, Kind kind, float x, float y) const;

    void onEnter() override;
    void onExit() override;
    /// Sets the camera up if the node or its screen has moved.
    void update(float dt) override;
    void onVisitCompleted(Renderer& renderer);

private:
    /// Null when there is no screen or it has no area.
    const Node* usableScreen() const;

    Ptr<JXACamera> camera_ = make<JXACamera>();
    Settings settings_;
    Weak<Node> screen_;
    Rect screenPixels_;
    Rect setUpPixels_;
    Vec2 setUpPosition_{0};
};

/// The first flag that no camera of the player carries; the last flag when all are taken.
std::uint16_t getUnUsedCameraFlag(const JXAnimNode* player);

}  // namespace quorrix::JXANIM
