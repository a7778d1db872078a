#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace quorrix::JXANIM {

class JXAnimNode;

/// Stands in a scene for another scene, whose player it holds as a child at its anchor point. The player comes
/// after the container's own children, so it covers those whose z-order is not above 0.
class JXAnimNodeContainer : public Node {
public:
    static JXAnimNodeContainer* create();

    /// Null until a scene is loaded, and again once its player is gone.
    JXAnimNode* getAnimNode() const { return player_.get(); }
    /// Removes the held player and holds this one instead; null leaves the container empty.
    void setAnimNode(JXAnimNode* player);
    /// The lower-cased name of the scene loaded last.
    const std::string& fileName() const { return fileName_; }

    /// Puts the nested scene's root at the anchor point.
    void updatePosition();

    void setContentSize(const Size& size) override;
    void setAnchorPoint(Vec2 anchor) override;

private:
    Weak<JXAnimNode> player_;
    std::string fileName_;
};

}  // namespace quorrix::JXANIM
