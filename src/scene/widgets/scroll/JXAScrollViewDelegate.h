#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/InputEvent.h"

namespace quorrix::JXANIM {

class JXAScrollView;

/// One finger that is down on a scroll view. Points are in the view's own space.
struct t_touchInfo {
    int id = 0;
    Vec2 downPoint{0};
    Vec2 currentPoint{0};
};

using TouchInfos = std::vector<t_touchInfo>;

/// Hears what a scroll view does. Returning false from a touch operation stops the view's own handling of that event.
class JXAScrollViewDelegate {
public:
    virtual void onViewScrolled(JXAScrollView*) {}
    virtual void onViewPageChanged(JXAScrollView*, int /*pageX*/, int /*pageY*/) {}
    virtual bool onScrollviewBeginTouch(JXAScrollView*, const TouchInfos&, Event*) { return true; }
    virtual bool onScrollviewMoveTouch(JXAScrollView*, const TouchInfos&, Event*) { return true; }
    virtual bool onScrollviewEndTouch(JXAScrollView*, const TouchInfos&, Event*) { return true; }

protected:
    ~JXAScrollViewDelegate() = default;
};

}  // namespace quorrix::JXANIM
