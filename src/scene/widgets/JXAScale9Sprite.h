#pragma once

#include "engine/base/Ref.h"
#include "engine/display/DrawNode.h"
#include "engine/display/NineSlice.h"

namespace quorrix::JXANIM {

/// The nine-slice sprite of a scene. It can show dashed guides where it is sliced.
class JXAScale9Sprite : public NineSlice {
public:
    static JXAScale9Sprite* create();
    JXAScale9Sprite();

    void setLineVisibled(bool visible) { outline_->setVisible(visible); }
    /// Redraws visible guides after a change of size or insets. Whoever shows them schedules this.
    void update(float dt) override;

private:
    void drawGuide(Vec2 from, Vec2 to);

    Ptr<DrawNode> outline_;
    Size lastSize_;
    Insets lastInsets_;
};

}  // namespace quorrix::JXANIM
