#pragma once

#include <box2d/b2_math.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

class b2Body;
class b2World;

namespace quorrix::JXANIM {

class JXAnimNode;

/// The child of a player in whose space its own world lies. It steps that world, keeps the bodies and their nodes
/// together, and draws the world while it is visible.
class DebugDrawNode : public Node {
public:
    /// Autoreleased.
    static DebugDrawNode* create(JXAnimNode* player);
    explicit DebugDrawNode(JXAnimNode* player);

    /// With stepping on, advances the world by a sixtieth of a second and moves the nodes to their bodies. Otherwise,
    /// and always the first time, it moves the bodies to their nodes.
    void updateb2World(float dt);
    /// Stops the body and moves it to its node, unless that is out of the world's reach.
    void placeAtNode(b2Body& body) const;

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    struct Pose {
        b2Body* body;
        b2Vec2 position;
        float angle;
    };

    b2World* ownWorld() const;
    void simulate(b2World& world);
    void moveNodeTo(const b2Body& body, Node& node) const;

    Weak<JXAnimNode> player_;
    bool skipsNextStep_ = true;
    /// Where the bodies stood before the step; a member, so that a step allocates nothing.
    std::vector<Pose> poses_;
};

}  // namespace quorrix::JXANIM
