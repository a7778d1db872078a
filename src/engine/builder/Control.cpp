/*
 * Turns touches into control events. The constructor adds a listener whose callbacks test where
 * the touch is and pass the matching event to `report`, which calls the handler set for it, if
 * any.
 */
#include "engine/builder/Control.h"

#include <utility>

namespace quorrix {

Control::Control() {
    setAnchorPoint({0.5f, 0.5f});
    const auto listener = make<TouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](Touch* touch, Event*) {
        // A touch that begins elsewhere is declined and reports nothing.
        if (!isUnder(*touch)) return false;
        report(ControlEvent::TouchDown);
        return true;
    };
    listener->onEnded = [this](Touch* touch, Event*) {
        // The test is made afresh, so a control hidden during the touch reports `TouchUpOutside`
        // even with the finger still on it.
        report(isUnder(*touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
    };
    addListener(listener);
}

void Control::setHandler(ControlEvent event, BuilderOwner::ControlHandler handler) {
    handlers_[event] = std::move(handler);
}

bool Control::isUnder(const Touch& touch) const { return isVisibleInTree() && containsWorldPoint(touch.getLocation()); }

void Control::report(ControlEvent event) {
    // A copy, since the handler may replace itself.
    if (const BuilderOwner::ControlHandler handler = handlers_[event]) handler(this, event);
}

}  // namespace quorrix
