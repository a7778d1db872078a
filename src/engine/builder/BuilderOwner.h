#pragma once

#include <functional>
#include <string_view>

namespace quorrix {

class Node;
class Ref;

enum class ControlEvent { TouchDown = 1, TouchUpInside = 32, TouchUpOutside = 64 };

/// What a scene-builder file asks of the object it is read for. An empty handler means that the name is not known.
class BuilderOwner {
public:
    using ControlHandler = std::function<void(Node* sender, ControlEvent event)>;
    using MenuItemHandler = std::function<void(Node* sender)>;

    /// Offers a named node to `target`; true when that settles it.
    virtual bool onAssignMemberVariable(Ref* /*target*/, std::string_view /*name*/, Node* /*node*/) { return true; }
    virtual ControlHandler onResolveControlSelector(Ref* /*target*/, std::string_view /*name*/) { return {}; }
    virtual MenuItemHandler onResolveMenuItemSelector(Ref* /*target*/, std::string_view /*name*/) { return {}; }

protected:
    ~BuilderOwner() = default;
};

}  // namespace quorrix
