#pragma once

#include <cstdint>
#include <memory>

class b2Body;
class b2Joint;
class b2World;

namespace quorrix::JXANIM {

/// Destroys a body, and with it its joints. It keeps the body's world alive until then.
struct BodyDeleter {
    std::shared_ptr<b2World> world;

    void operator()(b2Body* body) const;
};
using OwnedBody = std::unique_ptr<b2Body, BodyDeleter>;

/// Names a joint without pointing at it. A joint goes when either of its bodies does, and whoever holds the world may
/// destroy it too, so only the world can say whether it is still there.
class WeakJoint {
public:
    /// Marks the joint through its user data.
    explicit WeakJoint(b2Joint& joint);

    /// Null when `world` is null or no longer has the joint.
    b2Joint* findIn(b2World* world) const;
    bool operator==(const WeakJoint&) const = default;

private:
    std::uintptr_t serial_;
};

}  // namespace quorrix::JXANIM
