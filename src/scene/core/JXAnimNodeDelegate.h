#pragma once

#include <string>

namespace quorrix {
class Event;
class Node;
}  // namespace quorrix

namespace quorrix::JXANIM {

class JXAnimNode;

/// How a scene player reports to the screen that shows it. Every operation has a harmless default.
class JXAnimNodeDelegate {
public:
    /// A nested scene is about to be loaded into `child`; false cancels the load.
    virtual bool childAnimNodeWillLoad(JXAnimNode* /*parent*/, JXAnimNode* /*child*/, const std::string& /*file*/) {
        return true;
    }
    /// May supply the (autoreleased) engine node of the named scene node; it must be of that node's class.
    virtual Node* createSubclassNode(JXAnimNode* /*player*/, const std::string& /*name*/) { return nullptr; }
    /// The last animation of a queue has ended.
    virtual void onAnimationCompleted(JXAnimNode* /*player*/, const std::string& /*name*/) {}

    virtual void onTouchDown(JXAnimNode* /*player*/, Event* /*event*/, Node* /*node*/, const std::string& /*tag*/) {}
    virtual void onTouchMove(JXAnimNode* /*player*/, Event* /*event*/, Node* /*node*/, const std::string& /*tag*/) {}
    /// A tap has ended on `node`. A touch that strayed more than 30 points is a drag and is not reported.
    virtual void onTouchUp(JXAnimNode* /*player*/, Event* /*event*/, Node* /*node*/, const std::string& /*tag*/) {}

    /// A callback attribute was applied to `node`, usually by a keyframe.
    virtual void onCallbackTrigger(JXAnimNode* /*player*/, Node* /*node*/, const std::string& /*text*/) {}

protected:
    ~JXAnimNodeDelegate() = default;
};

}  // namespace quorrix::JXANIM
