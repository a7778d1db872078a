// The player's life, its look-ups and its editing operations.

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "scene/components/ComponentKinds.h"
#include "scene/core/JXABeziers.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/OwningMap.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/core/animation/JXADataVariable.h"
#include "scene/physics/JXADebugDraw.h"
#include "scene/widgets/JXACameraNode.h"
#include "scene/widgets/containers/JXAParticleSystemContainer.h"
#include "scene/widgets/containers/JXASpineContainer.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"

namespace quorrix::JXANIM {
namespace {

// Names the root of a freshly built scene; adoptRoot() does not apply it to a root it is handed.
constexpr char kRootName[] = "Animation Node";
constexpr char kDefaultName[] = "default";
constexpr char kUnnamedNode[] = "object";

// Counts constructions rather than living players: the first gets 0, the next 1, and a number is
// not handed out again when its player goes.
int nextInstanceNumber() {
    static int count = 0;
    return count++;
}

/// Drops or rebuilds the content of every `Container` in a tree of records.
template <typename Container>
void refreshContent(JXANodeData& record, bool load, void (Container::*setFile)(const std::string&), Attr file) {
    // A record without a node, or with a node of another kind, fails the cast and is passed over,
    // but its children are still visited below.
    if (auto* container = dynamic_cast<Container*>(record.node())) {
        if (load) {
            // A container only rebuilds for a file name that differs from the one it has.
            (container->*setFile)("");
            record.updateEngineNodeAttribute(file, true);
        } else {
            container->releaseContainObject();
        }
    }
    for (const auto& child : record.children()) refreshContent(*child, load, setFile, file);
}

}  // namespace

JXAnimNode* JXAnimNode::create() { return autorelease(make<JXAnimNode>()); }

// Building the empty scene here gives a player a root, an animation and a skin before anything has
// been loaded.
JXAnimNode::JXAnimNode() : instanceNumber_(nextInstanceNumber()) { buildEmptyScene(); }

JXAnimNode::~JXAnimNode() {
    // The scene goes before the world is released, since its records hold bodies and joints that
    // live in that world.
    clearScene();
    releaseb2World();
}

void JXAnimNode::onEnter() {
    Node::onEnter();
    // Looked at only on entering: a player with neither key frames nor bodies is not scheduled, as
    // it has nothing to advance.
    if (!isEmptyAnimations() || hasBodies()) scheduleUpdate();
    // Layout is measured against the parent's size, so it has to wait until the player hangs under
    // a parent.
    if (root_) root_->updateEngineNodeLayout();
}

void JXAnimNode::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Replacing the scene

void JXAnimNode::clearScene() {
    // Both counters are raised, not reset, so a number noted before the clearing differs from the
    // current one.
    ++revision_;
    ++playback_.run;
    playback_.time = playback_.delay = 0;
    playback_.paused = false;
    playback_.stopped = true;
    // These two only borrow from the maps cleared below.
    currentAnimation_ = nullptr;
    currentSkin_ = nullptr;

    // Whatever refers to records goes before them, so that each one has nothing left to search as it is destroyed.
    records_.clear();
    valueTables_.clear();
    keyFrameIds_.clear();
    physics_.jointsByTag.clear();
    animations_.clear();
    skins_.clear();
    variables_.clear();
    curves_.clear();
    // From here until a new root is put in place the player has none, which is why look-ups test
    // `root_`. The names of the current animation and skin are left as they were.
    root_.reset();
}

void JXAnimNode::buildEmptyScene() {
    // The player serves as the engine node of its own root record, so values applied to the root
    // land on the player.
    adoptRoot(std::make_unique<JXANodeData>(this, this));
    root_->setName(kRootName);

    currentAnimationName_ = currentSkinName_ = kDefaultName;
    // The map owns the animation and `currentAnimation_` borrows it; the skin below is held the
    // same way.
    currentAnimation_ = (animations_[kDefaultName] = std::make_unique<JXADataAnimation>(this)).get();
    currentAnimation_->setName(kDefaultName);
    currentSkin_ = (skins_[kDefaultName] = std::make_unique<JXADataSkin>(this)).get();
    currentSkin_->setName(kDefaultName);
}

// Leaves an empty but usable scene instead of a half-read one. The result is always false, so a
// loader can return this call directly.
bool JXAnimNode::refuseScene(std::string_view reason) {
    log::error("cannot load scene ", fileName_, ": ", reason);
    clearScene();
    buildEmptyScene();
    return false;
}

void JXAnimNode::adoptRoot(std::unique_ptr<JXANodeData> root) {
    root_ = std::move(root);
    // Goes in at the front of the component order. A root that already holds a component of this
    // type keeps its own, because insertComponent() refuses a second one.
    root_->insertComponent(std::make_unique<JXAAnimationComponent>(root_.get()), 0);
}

void JXAnimNode::addVariable(std::unique_ptr<JXADataVariable> variable) {
    auto& slot = variables_[variable->name()];
    // A variable of the same name is about to be destroyed by the assignment, so table entries
    // that point to it must go while it still exists.
    if (slot) valueTables_.forgetVariable(slot.get());
    slot = std::move(variable);
}

void JXAnimNode::chooseAnimation(std::string_view name) {
    if (animations_.empty()) return;
    const auto named = animations_.find(name);
    // An unknown name falls back to the first animation in the map. Name and pointer are both
    // taken from the chosen entry, so they agree even then.
    const auto& [key, animation] = named == animations_.end() ? *animations_.begin() : *named;
    currentAnimationName_ = key;
    currentAnimation_ = animation.get();
}

void JXAnimNode::chooseSkin(std::string_view name) {
    if (skins_.empty()) return;
    const auto named = skins_.find(name);
    const auto& [key, skin] = named == skins_.end() ? *skins_.begin() : *named;
    currentSkinName_ = key;
    currentSkin_ = skin.get();
    // A skin chosen as a fallback becomes the current one without being put to use; only a name
    // that was really found is applied.
    if (named != skins_.end()) useSkin(skin->name());
}

void JXAnimNode::finishReading() {
    // Drops the ids only; the records stay registered, and byNode() is still needed after reading.
    records_.clearIds();
    keyFrameIds_.clear();
}

// Look-ups

Node* JXAnimNode::getNodeByName(std::string_view name) const {
    // A dot steps into a nested player: "a.b.c" finds container "a" here and asks its player for
    // "b.c". A missing step gives null, and a node whose own name contains a dot cannot be reached
    // this way.
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        const JXAnimNode* nested = getNestedPlayer(name.substr(0, dot));
        return nested ? nested->getNodeByName(name.substr(dot + 1)) : nullptr;
    }
    const JXANodeData* record = getNodeDataByName(name);
    return record ? record->node() : nullptr;
}

JXAnimNode* JXAnimNode::getNestedPlayer(std::string_view name) const {
    const auto* container = getNodeByName<JXAnimNodeContainer>(name);
    return container ? container->getAnimNode() : nullptr;
}

JXANodeData* JXAnimNode::getNodeDataByNodePtr(const Node* node) const {
    // The player stands for its root record; other nodes go through the index.
    return node == this && root_ ? root_.get() : records_.byNode(node);
}

JXANodeData* JXAnimNode::rootNodeDataOf(const JXANodeData* record) {
    // The search begins at the parent, so a record without one yields null, not itself. For root >
    // panel > button, the button yields root.
    JXANodeData* top = record ? record->parent() : nullptr;
    while (top && top->parent()) top = top->parent();
    return top;
}

std::string JXAnimNode::getDefaultNewName(std::string_view base) const {
    // A free name is returned unchanged. If "hero_3" is taken, the stem is "hero" and hero_1,
    // hero_2 and so on are tried; a name without an underscore is its own stem.
    const std::string_view stem = base.substr(0, base.rfind('_'));
    std::string name(base.empty() ? kUnnamedNode : base);
    for (int number = 1; isNameExist(name); ++number) name = concat(stem, '_', number);
    return name;
}

std::vector<Camera*> JXAnimNode::getCameraList() const {
    // The list starts with a null entry, so it is never empty and the cameras of the scene begin
    // at index 1.
    std::vector<Camera*> cameras{nullptr};
    for (const auto& [node, record] : records_.allByNode()) {
        const auto* cameraNode = dynamic_cast<const JXACameraNode*>(node);
        if (cameraNode) cameras.push_back(cameraNode->camera());
    }
    return cameras;
}

// These three hand out borrowed pointers, which end when the entry is replaced or the scene is
// cleared.
JXADataAnimation* JXAnimNode::animationByName(std::string_view name) const { return findOwned(animations_, name); }
JXADataSkin* JXAnimNode::skinByName(std::string_view name) const { return findOwned(skins_, name); }
JXADataVariable* JXAnimNode::getVariable(std::string_view name) const { return findOwned(variables_, name); }

bool JXAnimNode::isEmptyAnimations() const {
    // True as well when there are no animations.
    return std::ranges::all_of(animations_, [](const auto& entry) { return entry.second->isEmpty(); });
}

// Editing

void JXAnimNode::forgetRecord(const JXANodeData& record) {
    records_.forget(record);
    valueTables_.forgetRecord(&record);
    // The detached key frames are not kept, so they are destroyed at the end of this statement.
    detachKeyFramesByNodeData(&record);
}

void JXAnimNode::clearBeziers() {
    // The tables link to curves by address, so the links are cut while the curves still exist.
    for (const auto& curve : curves_) valueTables_.forgetCurve(curve.get());
    curves_.clear();
}

void JXAnimNode::clearAllKeyFrameInAnimation(std::string_view animationName, std::string_view nodeName) {
    // Raised even if the animation is not found, unlike detachKeyFramesByNodeData(), which raises
    // it only when something was removed.
    ++revision_;
    if (JXADataAnimation* animation = animationByName(animationName)) {
        animation->removeNodeData(getNodeDataByName(nodeName));
    }
}

void JXAnimNode::clearAllKeyFrameInAllAnimation(std::string_view nodeName) {
    detachKeyFramesByNodeData(getNodeDataByName(nodeName));
}

// Hands the removed key frames to the caller, keyed by animation name. Animations that had none
// for this record do not appear, so an empty result means nothing changed.
JXAnimNode::ByName<JXANodeKeyFrames> JXAnimNode::detachKeyFramesByNodeData(const JXANodeData* record) {
    ByName<JXANodeKeyFrames> detached;
    for (const auto& [name, animation] : animations_) {
        if (auto keyFrames = animation->removeNodeData(record)) detached.emplace(name, std::move(keyFrames));
    }
    if (!detached.empty()) ++revision_;
    return detached;
}

// Nested scenes and lazy content

void JXAnimNode::setLoadParticleSystem(bool load) {
    // The new setting is stored before either test, so it holds even while there is no scene to
    // refresh.
    if (std::exchange(loadParticleSystem_, load) == load || !root_) return;
    refreshContent(*root_, load, &JXAParticleSystemContainer::setFile, Attr::ParticleFile);
}

void JXAnimNode::setLoadSpine(bool load) {
    if (std::exchange(loadSpine_, load) == load || !root_) return;
    refreshContent(*root_, load, &JXASpineContainer::setJson, Attr::SkeletonFile);
}

void JXAnimNode::unloadAnimNode(JXAnimNodeContainer* container) {
    // Only the container is emptied. Its record keeps its attributes, from which loadAnimNode()
    // can fill it again.
    if (container) container->setAnimNode(nullptr);
}

void JXAnimNode::loadAnimNode(JXAnimNodeContainer* container) {
    if (JXANodeData* record = getNodeDataByNodePtr(container)) {
        // Applies this one record, without its children and without forcing.
        record->updateEngineNodeAll(false, false, JXANodeData::kAllPasses);
    }
}

}  // namespace quorrix::JXANIM
