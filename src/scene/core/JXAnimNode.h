#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"
#include "scene/core/JXAnimNodeDelegate.h"
#include "scene/core/animation/JXADataAnimation.h"
#include "scene/core/records/RecordIndex.h"
#include "scene/physics/Handles.h"
#include "scene/values/ValueTables.h"

namespace quorrix {
class Camera;
}

namespace quorrix::JXANIM {

class DebugDrawNode;
class JXABeziers;
class JXAData;
class JXADataSkin;
class JXADataVariable;
class JXADebugDraw;
class JXANodeData;
class JXAnimNodeContainer;

/// The scene player: an engine node that shows one scene and plays its animations.
///
/// It owns the scene's tree of node records, whose root stands for the player itself, and its animations, skins,
/// variables and curves. `JXACreator::createAnimNode` makes a loaded one.
class JXAnimNode : public Node {
public:
    using Callback = std::function<void(JXAnimNode* player, const std::string& animation)>;
    template <typename T>
    using ByName = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    /// What `calculateFrameValue` reports in place of a neighbouring key's frame.
    static constexpr int kNoKey = -1;
    static constexpr int kOnKey = -2;

    /// An autoreleased player with an empty scene.
    static JXAnimNode* create();
    JXAnimNode();
    ~JXAnimNode() override;

    /// Fills `target`, or a new autoreleased player, with a copy of this scene.
    JXAnimNode* copy(JXAnimNode* target = nullptr) const;

    void setDelegate(JXAnimNodeDelegate* delegate) { delegate_ = delegate; }
    JXAnimNodeDelegate* getDelegate() const { return delegate_; }

    // Loading. Either reader replaces the scene and leaves the player stopped. Bytes that are not of the reader's form
    // change nothing; a damaged scene is logged and leaves the player empty.

    static bool isBinaryScene(const JXAData& data);
    bool initFromData(const JXAData& data);
    bool fromJsonString(std::string_view text);

    // Nodes

    /// The engine node of that name, or null; "a.b" is node b of the scene nested in node a.
    Node* getNodeByName(std::string_view name) const;
    /// The same, and null also when the node is no `T`.
    template <typename T>
    T* getNodeByName(std::string_view name) const {
        return dynamic_cast<T*>(getNodeByName(name));
    }
    /// The player held by the nested-scene node of that name, or null.
    JXAnimNode* getNestedPlayer(std::string_view name) const;
    JXANodeData* rootNodeData() const { return root_.get(); }
    JXANodeData* getNodeDataByName(std::string_view name) const { return records_.byName(name); }
    JXANodeData* getNodeDataByNodePtr(const Node* node) const;
    /// Only answers while a scene is being read.
    JXANodeData* getNodeDataById(int id) const { return records_.byId(id); }
    /// The topmost ancestor; null for a record without a parent.
    static JXANodeData* rootNodeDataOf(const JXANodeData* record);
    bool isNameExist(std::string_view name) const { return getNodeDataByName(name) != nullptr; }
    /// `base` when it is free, else its stem with the first free "_n".
    std::string getDefaultNewName(std::string_view base) const;
    /// A null, which stands for the director's own view, and then the camera of every camera record.
    std::vector<Camera*> getCameraList() const;

    // Playback

    /// Plays the comma-separated queue `names`. The callback runs once, when the last animation ends; it is dropped
    /// when a name is unknown or another call takes over.
    void playAnimation(std::string_view names, int startFrame = 0, bool removeWhenDone = false, Callback callback = {},
                       bool reverse = false, float delay = 0, bool applyImmediately = true);
    /// From frame 0, first applied by the next update.
    void playAnimation(std::string_view names, float delay, Callback callback, bool reverse);
    /// Switches to one animation, leaving the queue and its options as they are.
    void playAnimationInner(std::string_view name, int startFrame, bool applyImmediately);
    /// Rewinds and stops; with `apply`, a running animation shows its frame 0.
    void stopAnimation(bool apply);
    void pauseAnimation() { playback_.paused = true; }
    void resumeAnimation() { playback_.paused = false; }
    /// Makes the named skin current and shows the current frame in it. An unknown name changes nothing.
    void useSkin(std::string_view name);

    bool isPaused() const { return playback_.paused; }
    bool isStopped() const { return playback_.stopped; }
    /// Seconds since frame 0 of the current animation.
    float currentTime() const { return playback_.time; }

    /// The value of one attribute at a frame position, taken from the value pool; the caller puts it back.
    std::unique_ptr<JXAValue> calculateFrameValue(float frame, const JXANodeKeyFrames::Keys& keys, Attr attr, int* prev,
                                                  int* next);
    /// What a key stands for: its related node's live property, else its substitute, else itself.
    JXAValue* valueOrSkinValue(JXAValue* value, Attr attr);
    /// Puts back the loaded value of every animated attribute that keeps its origin.
    void updateOriginValue();
    /// Gives each key of the current animation its substitute for the current skin.
    void updateValuesUserData();

    // Animations, skins, variables and curves

    JXADataAnimation* animationByName(std::string_view name) const;
    JXADataSkin* skinByName(std::string_view name) const;
    JXADataVariable* getVariable(std::string_view name) const;
    JXADataAnimation* currentAnimation() const { return currentAnimation_; }
    JXADataSkin* currentSkin() const { return currentSkin_; }
    /// The names that the scene file starts with; playback does not change them.
    const std::string& currentAnimationName() const { return currentAnimationName_; }
    const std::string& currentSkinName() const { return currentSkinName_; }
    const ByName<JXADataAnimation>& animations() const { return animations_; }
    const ByName<JXADataSkin>& skins() const { return skins_; }
    const ByName<JXADataVariable>& variables() const { return variables_; }
    const std::vector<std::unique_ptr<JXABeziers>>& curves() const { return curves_; }
    bool isEmptyAnimations() const;

    void clearBeziers();
    void clearAllKeyFrameInAnimation(std::string_view animationName, std::string_view nodeName);
    void clearAllKeyFrameInAllAnimation(std::string_view nodeName);
    /// Takes the record's keyframes out of every animation, by animation name.
    ByName<JXANodeKeyFrames> detachKeyFramesByNodeData(const JXANodeData* record);

    // Nested scenes and lazy content

    /// The player whose scene nests this one; null for any other player.
    JXAnimNode* getHost() const { return host_.get(); }
    void setHost(JXAnimNode* host) { host_ = host; }
    /// Whether touches on this player, nested in another, play its press and release animations.
    void setPlayAnimationWhenTouched(bool play) { playAnimationWhenTouched_ = play; }
    bool isPlayAnimationWhenTouched() const { return playAnimationWhenTouched_; }
    void setLoadParticleSystem(bool load);
    bool isLoadParticleSystem() const { return loadParticleSystem_; }
    void setLoadSpine(bool load);
    bool isLoadSpine() const { return loadSpine_; }
    void unloadAnimNode(JXAnimNodeContainer* container);
    void loadAnimNode(JXAnimNodeContainer* container);

    // Settings of the scene file

    void setFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& fileName() const { return fileName_; }
    int version() const { return version_; }
    /// Line heights and kernings in the file are divided by it.
    int pixelRate() const { return pixelRate_; }
    /// Unique among the players of this process.
    int instanceNumber() const { return instanceNumber_; }

    // Physics

    /// The world that holds the scene's bodies, made on first use. It lives as long as its last user.
    const std::shared_ptr<b2World>& getb2World();
    /// The same without making one.
    b2World* findb2World() const { return physics_.world.get(); }
    /// Builds the bodies and joints anew in `world`. One that is not `owned` is stepped and drawn by its lender.
    void setb2World(std::shared_ptr<b2World> world, bool owned);
    bool isb2WorldBorrowed() const { return physics_.borrowed; }
    /// Moves the bodies in a borrowed world to where the lender shows their nodes.
    void placeBorrowingBodies();
    /// Destroys the scene's bodies and joints, and lets go of the world.
    void releaseb2World();
    /// While this is off, as it is at first, the bodies follow their nodes; while it is on, the nodes their bodies.
    void enableBox2d(bool enabled) { physics_.stepping = enabled; }
    bool isBox2dEnabled() const { return physics_.stepping; }
    /// One step of the player's own world; `update` takes it.
    void updateb2World(float dt);

    void setPixelsPerMeter(float pixels);
    float getPixelsPerMeter() const { return physics_.pixelsPerMeter; }
    /// What the scene file says. Only that of the JSON form reaches the world.
    const Vec2& gravity() const { return physics_.gravity; }
    void setDebugDraw(bool on);
    bool isDebugDrawVisible() const { return physics_.debugDrawOn; }
    /// Null until debug drawing has been on.
    JXADebugDraw* getDebugDraw() const { return physics_.debugDraw.get(); }

    void setJointTag(const std::string& tag, b2Joint& joint);
    /// The joint that was tagged last; null once that is destroyed.
    b2Joint* getJointByTag(std::string_view tag) const;
    /// The rotations of `node` and of its ancestors below this player, summed.
    float getGlobalRotation(const Node* node) const;

    // Kept current by the records and values of the scene

    RecordIndex& records() { return records_; }
    ValueTables& valueTables() { return valueTables_; }
    const ValueTables& valueTables() const { return valueTables_; }
    /// While a scene is read: the ids of the keyframe values seen so far, which its skins may address.
    std::set<int>& keyFrameIds() { return keyFrameIds_; }
    /// Drops every reference to a record that is being destroyed.
    void forgetRecord(const JXANodeData& record);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    friend class BinarySceneReader;
    friend class JsonSceneReader;
    friend class SceneCopier;

    struct Playback {
        float time = 0;
        float delay = 0;
        bool paused = false;
        bool stopped = true;
        bool reverse = false;
        bool removeWhenDone = false;
        std::vector<std::string> queue;
        size_t queueIndex = 0;
        Callback callback;
        /// Counts the starts, so that a step can tell whether the game code it called has begun something new.
        unsigned run = 0;
    };

    struct Physics {
        float pixelsPerMeter = 32;
        Vec2 gravity{0, -10};
        Vec2 worldGravity = gravity;
        bool stepping = false;
        bool borrowed = false;
        bool debugDrawOn = false;
        std::shared_ptr<b2World> world;
        std::unique_ptr<JXADebugDraw> debugDraw;
        Ptr<DebugDrawNode> debugNode;
        std::map<std::string, WeakJoint, std::less<>> jointsByTag;
    };

    void clearScene();
    void buildEmptyScene();
    bool refuseScene(std::string_view reason);
    void adoptRoot(std::unique_ptr<JXANodeData> root);
    void addVariable(std::unique_ptr<JXADataVariable> variable);
    void chooseAnimation(std::string_view name);
    void chooseSkin(std::string_view name);
    void finishReading();
    void setPixelRate(int rate) { pixelRate_ = rate > 0 ? rate : 1; }

    void takeWorld(std::shared_ptr<b2World> world, bool owned);
    void setWorldGravity(Vec2 gravity);
    bool hasBodies() const;

    bool switchAnimation(std::string_view name, int startFrame);
    void countDownDelay(float dt);
    void advance(float dt);
    void completeQueue(float frame);
    void applyFrame(float frame);
    void reapplyFrame();

    JXAnimNodeDelegate* delegate_ = nullptr;
    Weak<JXAnimNode> host_;
    std::string fileName_;
    int version_ = 2;
    int pixelRate_ = 1;
    int instanceNumber_;

    RecordIndex records_;
    ValueTables valueTables_;
    std::set<int> keyFrameIds_;
    std::unique_ptr<JXANodeData> root_;
    std::vector<std::unique_ptr<JXABeziers>> curves_;
    ByName<JXADataVariable> variables_;
    ByName<JXADataAnimation> animations_;
    ByName<JXADataSkin> skins_;

    JXADataAnimation* currentAnimation_ = nullptr;
    JXADataSkin* currentSkin_ = nullptr;
    std::string currentAnimationName_;
    std::string currentSkinName_;

    Playback playback_;
    /// Grows whenever the animation is switched or keyframes are taken away. Applying a value can call game code that
    /// does either, and a walk over the keyframes must then end.
    unsigned revision_ = 0;

    Physics physics_;
    bool loadParticleSystem_ = true;
    bool loadSpine_ = true;
    bool playAnimationWhenTouched_ = true;
};

}  // namespace quorrix::JXANIM
