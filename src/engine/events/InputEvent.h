#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace quorrix {

class Node;

enum class KeyCode { None = 0, Back = 6, Backspace = 7, Enter = 10, Menu = 18 };

/// One finger, from going down to lifting. Locations are world points.
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    /// The lowest number that was free when the finger went down: a lone finger is always 0.
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Vec2 start_{0};
    Vec2 previous_{0};
    Vec2 location_{0};
};

using Touches = std::vector<Touch*>;

/// One delivery of touches or of a key. It is valid only during the call.
class Event {
public:
    explicit Event(Node* currentTarget) : currentTarget_(currentTarget) {}

    /// The node of the listener that is being called.
    Node* getCurrentTarget() const { return currentTarget_; }
    /// Keeps a key, or a touch that is beginning, from the listeners further back.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Node* currentTarget_;
    bool stopped_ = false;
};

}  // namespace quorrix
