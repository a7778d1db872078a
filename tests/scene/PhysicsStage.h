#pragma once

#include <box2d/box2d.h>

#include <string>
#include <utility>
#include <vector>

#include "scene/PlayerStage.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {

using Fields = std::vector<SceneDraft::Field>;

inline constexpr float kMeter = 32;

/// A dynamic square meter that does not bounce, unless `more` says otherwise. `at` is in meters.
inline SceneDraft::Item crate(std::string name, Vec2 at, const Fields& more = {}) {
    Fields fields{{Attr::Position, Vec3(at * kMeter, 0)}, {Attr::BodyRestitution, 0.f}};
    fields.insert(fields.end(), more.begin(), more.end());
    return {enNodeType::Node, std::move(name), std::move(fields)};
}

/// Static, with its top at a height of 0.
inline SceneDraft::Item ground() {
    return crate("ground", {0, -0.5f}, {{Attr::BodyType, 0}, {Attr::BodyBoxSize, Size{40, 1}}});
}

inline Fields outline(int shape, Attr count, Attr first, const std::vector<Vec2>& vertices) {
    Fields fields{{Attr::BodyShape, shape}, {count, static_cast<int>(vertices.size())}};
    for (int i = 0; const Vec2 vertex : vertices) fields.push_back({first + i++, vertex});
    return fields;
}
inline Fields polygon(const std::vector<Vec2>& vertices) {
    return outline(2, Attr::PolygonVertexCount, Attr::PolygonVertexFirst, vertices);
}
inline Fields chain(const std::vector<Vec2>& vertices) {
    return outline(3, Attr::ChainVertexCount, Attr::ChainVertexFirst, vertices);
}

class PhysicsStage : public PlayerStage {
protected:
    /// Shows the scene with stepping on, in place of the one before.
    void simulate(const SceneDraft& draft) {
        scene->removeAllChildren();
        player_ = show(draft);
        player_->enableBox2d(true);
    }

    JXANodeData& record(const char* name) const { return *player_->getNodeDataByName(name); }
    b2Body& body(const char* name) const { return *record(name).getb2Body(); }
    Node& node(const char* name) const { return *player_->getNodeByName(name); }
    /// Where the node's anchor shows in the player, in meters.
    Vec2 placeOf(const char* name) const {
        return player_->convertToNodeSpace(node(name).convertToWorldSpace(node(name).getAnchorPointInPoints())) /
               kMeter;
    }

    Ptr<JXAnimNode> player_;
};

}  // namespace quorrix::JXANIM
