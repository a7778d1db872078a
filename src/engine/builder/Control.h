#pragma once

#include <map>

#include "engine/builder/BuilderOwner.h"
#include "engine/nodes/Node.h"

namespace quorrix {

/// An area, anchored at its centre, that takes the touches on it while it is visible. Its children are its look.
class Control : public Node {
public:
    Control();

    /// An empty handler leaves the event unreported.
    void setHandler(ControlEvent event, BuilderOwner::ControlHandler handler);

private:
    bool isUnder(const Touch& touch) const;
    void report(ControlEvent event);

    std::map<ControlEvent, BuilderOwner::ControlHandler> handlers_;
};

}  // namespace quorrix
