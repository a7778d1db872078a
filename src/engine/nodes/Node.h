#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/InputListener.h"

namespace quorrix {

class Renderer;
class ShaderState;

/// An element of the scene graph. Lengths are points with y upward; angles are degrees, clockwise about z.
/// A node is running while it is part of the running scene or of the overlay. Its actions, update, timers and
/// listeners can be set up at any time, but they only act while it is running.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree

    /// Takes the child, actions and all, from its previous parent. Null, this node and its ancestors are refused.
    void addChild(Ptr<Node> child);
    void addChild(Ptr<Node> child, int localZOrder);
    /// Stops the actions, updates and timers of the child's whole subtree. The child lives to the end of the frame.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return parent_; }
    /// Iterate over a copy when the loop adds or removes children.
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    /// The children back to front: by local z-order, then in the order they were added or reordered.
    const std::vector<Ptr<Node>>& getSortedChildren();
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Children with a negative order are drawn behind their parent.
    void setLocalZOrder(int order);
    int getLocalZOrder() const { return localZOrder_; }
    /// Orders drawing and touches across the whole scene, before the tree does. Children do not inherit it.
    void setGlobalZOrder(float order);
    float getGlobalZOrder() const { return globalZOrder_; }

    /// Overrides call these, before or after their own work.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Geometry

    Vec2 getPosition() const { return {position_.x, position_.y}; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    const Vec3& getPosition3D() const { return position_; }
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }
    void setPosition(float x, float y) { setPosition3D({x, y, position_.z}); }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    void setPosition3D(const Vec3& position);

    /// The x scale, which stands for all three after `setScale(float)`.
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    const Vec3& getScale3D() const { return scale_; }
    void setScale(float scale) { setScale3D(Vec3(scale)); }
    void setScale(float x, float y) { setScale3D({x, y, scale_.z}); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    void setScale3D(const Vec3& scale);

    float getRotation() const { return rotation_.z; }
    const Vec3& getRotation3D() const { return rotation_; }
    void setRotation(float degrees) { setRotation3D({rotation_.x, rotation_.y, degrees}); }
    void setRotation3D(const Vec3& degrees);

    Vec2 getSkew() const { return skew_; }
    float getSkewX() const { return skew_.x; }
    float getSkewY() const { return skew_.y; }
    void setSkew(Vec2 degrees);
    void setSkewX(float degrees) { setSkew({degrees, skew_.y}); }
    void setSkewY(float degrees) { setSkew({skew_.x, degrees}); }

    /// The point, as a fraction of the content size, that the position places and that scale and rotation turn about.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position places the lower-left corner; scale and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor_; }

    virtual void setContentSize(const Size& size);
    /// Virtual so that a node that lays itself out lazily can do so first.
    virtual const Size& getContentSize() const { return contentSize_; }
    /// The box around the content in the parent's space.
    Rect getBoundingBox() const;
    /// Whether a point in world space lies on the content rectangle, edges included.
    bool containsWorldPoint(Vec2 point) const;

    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    /// For a node that is scaled to nothing, the answer lies far outside any content.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    // Looks

    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B color);
    Color3B getColor() const { return color_; }
    /// The node's own values, multiplied by the parent's displayed ones where the parent cascades them.
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadesColor_; }

    /// Sets the mask on this node and all its descendants. See `Director::setVisitingCameraMask`.
    void setCameraMask(std::uint16_t mask);
    std::uint16_t getCameraMask() const { return cameraMask_; }

    /// Replaces the built-in programs for what this node itself draws; null brings them back.
    void setShader(std::unique_ptr<ShaderState> shader);
    ShaderState* getShader() const { return shader_.get(); }

    // Drawing

    /// Draws the subtree if it is visible. Override it to wrap the subtree, as clipping does.
    virtual void visit(Renderer& renderer, const Mat4& parentWorld);
    /// Draws this node alone; `world` takes its own space to world space.
    virtual void draw(Renderer& renderer, const Mat4& world);
    /// Asks for a new frame if this node is on screen. Every setter that changes the picture calls it.
    void requestRedraw() const;

    // Actions

    /// Starts the action on this node and returns it; null does nothing. An action runs on one node at a time.
    Action* runAction(Ptr<Action> action);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    int getNumberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    // Updates and timers

    virtual void update(float dt);
    /// Calls `update` every frame, lower priorities first. Scheduling again with the same priority changes nothing.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Calls back every `interval` seconds with the time since the last call. Replaces the timer of the same key.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    /// Calls back once after `delay` seconds. Replaces the timer of the same key.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);

    // Input

    /// The node holds its listeners until they are removed; they hear input in front-to-back order of their nodes.
    void addListener(Ptr<InputListener> listener);
    /// Null, or a listener that is not this node's, does nothing.
    void removeListener(InputListener* listener);
    void removeAllListeners();
    const std::vector<Ptr<InputListener>>& getListeners() const { return listeners_; }

    /// Stops the actions, updates and timers of the whole subtree, as leaving a parent does.
    void cleanup();

protected:
    /// The body of `visit`: the children behind the node, the node itself, then the children in front.
    void visitContent(Renderer& renderer, const Mat4& world);
    /// Runs after the displayed colour or opacity has changed.
    virtual void onDisplayedColorChanged() {}

    /// Stores a value that shows in the picture, and asks for a new frame if it differs. Returns whether it did.
    template <typename T>
    bool setVisibleProperty(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        requestRedraw();
        return true;
    }

private:
    bool isSelfOrDescendantOf(const Node* node) const;
    void enterChild(Node& child);
    void exitChild(Node& child);
    void detachChild(Node& child);
    void changeGeometry(Vec3& field, const Vec3& value);
    void stopOwnActivity();
    void refreshDisplayedColor();
    Mat4 computeTransform() const;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<Ptr<Action>> actions_;
    std::vector<Ptr<InputListener>> listeners_;
    std::string name_;
    int tag_ = kNoTag;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    std::uint64_t arrival_ = 0;

    Vec3 position_{0};
    Vec3 scale_{1};
    Vec3 rotation_{0};
    Vec2 skew_{0};
    Vec2 anchor_{0};
    Size contentSize_{};
    mutable Mat4 transform_{1};
    mutable Vec2 transformPivot_{0};

    std::unique_ptr<ShaderState> shader_;
    Color3B color_{255, 255, 255};
    Color3B displayedColor_{255, 255, 255};
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    std::uint16_t cameraMask_ = 1;

    bool visible_ = true;
    bool running_ = false;
    bool exiting_ = false;
    bool ignoresAnchor_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool childrenUnsorted_ = false;
    mutable bool transformStale_ = false;
};

}  // namespace quorrix
