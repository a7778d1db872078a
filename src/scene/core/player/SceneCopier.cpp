/*
 * Duplicates the scene of one player in another. JXAnimNode::copy() picks or creates the target
 * and runs a SceneCopier that lives for that one call. The copier notes the twin of each record,
 * curve and variable under the address of its source, and later steps translate pointers through
 * these maps. That fixes the order: the tree comes before the key frames, which are stored per
 * record, and the value tables come last because they link to records, curves and variables alike.
 * Values are matched by id instead of address.
 */
#include <unordered_map>

#include "scene/core/JXABeziers.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/core/animation/JXADataVariable.h"
#include "scene/core/records/NodeKinds.h"

namespace quorrix::JXANIM {
namespace {

// Finds the copy that belongs to a source object. Neither side is owned, so the pointers are good
// only while both scenes stand.
template <typename T>
using Twins = std::unordered_map<const T*, T*>;

// The id is set explicitly because the side tables and skins find values by it.
std::unique_ptr<JXAValue> copyWithId(const JXAValue& value) {
    auto twin = value.copy(nullptr);
    twin->setId(value.id());
    return twin;
}

// Rewrites links so that they point into the copy. If id 7 leads to a source curve, the result
// leads from 7 to that curve's twin; a link whose target has no twin is left out rather than left
// pointing at the source.
template <typename T>
void copyLinks(const std::unordered_map<int, T*>& from, const Twins<T>& twins, std::unordered_map<int, T*>& to) {
    for (const auto& [id, linked] : from) {
        if (const auto twin = twins.find(linked); twin != twins.end()) to[id] = twin->second;
    }
}

}  // namespace

/// Copies one player's scene into another so that nothing in the copy refers back to the source. The copied values
/// keep their ids, which lets the side tables and the skins carry over.
class SceneCopier {
public:
    SceneCopier(const JXAnimNode& source, JXAnimNode& target) : source_(source), target_(target) {}

    void copy() {
        // Must come first: it also resets the current animation and skin, which are set again
        // below only when their twins are made.
        target_.clearScene();
        copySettings();
        copyTree();
        copyCurves();
        copyVariables();
        copyAnimations();
        copySkins();
        copyValueTables();
        target_.updateValuesUserData();
    }

private:
    void copySettings() {
        target_.version_ = source_.version_;
        target_.pixelRate_ = source_.pixelRate_;
        target_.physics_.gravity = source_.physics_.gravity;
        target_.setWorldGravity(source_.physics_.worldGravity);
        target_.setPixelsPerMeter(source_.getPixelsPerMeter());
        // Only the names are taken here. The matching pointers follow in copyAnimations() and
        // copySkins(), once there are twins to point to.
        target_.currentAnimationName_ = source_.currentAnimationName_;
        target_.currentSkinName_ = source_.currentSkinName_;
    }

    void copyTree() {
        // The records are applied as they are copied, and a uniform needs its location for that.
        target_.valueTables_.uniformLocations = source_.valueTables_.uniformLocations;
        // A root drawn by the source player must be drawn by the target player in the copy. For
        // other roots null is passed, and the node is left to makeNodeData().
        const bool isPlayerItself = source_.root_->node() == &source_;
        target_.root_ = makeNodeData(source_.root_->type(), &target_, isPlayerItself ? &target_ : nullptr);
        source_.root_->copy(&target_, *target_.root_);
        // Needs the finished twin tree, because the two trees are walked side by side.
        pairRecords(*source_.root_, *target_.root_);
        // Each record was applied before it had a parent, which misplaced its body and left out joints to later ones.
        if (target_.hasBodies()) target_.setb2World(target_.getb2World(), !target_.isb2WorldBorrowed());
    }

    // Relies on the copy having the same component types and the same children in the same order,
    // since both are looked up without a check.
    void pairRecords(const JXANodeData& record, JXANodeData& twin) {
        records_[&record] = &twin;
        restoreCameraLinks(twin);
        for (const auto& [type, component] : record.components()) {
            for (const auto& [attr, value] : component->attributes()) {
                const JXAComponent::Entry* copied = twin.component(type)->entry(attr);
                // Only a value the record owns gets the id. An entry that reads its default has no
                // value of its own to carry one.
                if (value && copied && copied->own) copied->own->setId(value->id());
            }
        }
        for (size_t i = 0; i < record.children().size(); ++i) pairRecords(*record.children()[i], *twin.children()[i]);
    }

    /// A copy is applied children first, and before the records that follow it exist. That loses the masks of the
    /// children and the screens of cameras.
    static void restoreCameraLinks(JXANodeData& twin) {
        if (twin.type() == enNodeType::Camera) twin.updateEngineNodeAttribute(Attr::CameraScreen, false);
        const JXAValue* mask = twin.attribute(Attr::CameraMask);
        // The mask is applied again only where the node ended up with a different one.
        if (twin.node() && mask && mask->intValue() != twin.node()->getCameraMask()) {
            twin.updateEngineNodeAttribute(Attr::CameraMask, false);
        }
    }

    void copyCurves() {
        // The built-in curves are shared between players and so are their own twins. Without these
        // entries copyLinks() would drop every link to them.
        for (const int builtIn : {JXABeziers::kLinear, JXABeziers::kEaseInOut}) {
            JXABeziers* shared = JXABeziers::beziersByIndex(builtIn, nullptr);
            curves_[shared] = shared;
        }
        for (const auto& curve : source_.curves_) {
            // The curve is appended before it is noted, so the target owns it and `curves_` only
            // borrows it.
            JXABeziers* twin = target_.curves_.emplace_back(curve->copy()).get();
            twin->setId(curve->id());
            curves_[curve.get()] = twin;
        }
    }

    void copyVariables() {
        for (const auto& [name, variable] : source_.variables_) {
            auto twin = variable->copy(&target_);
            // The copy is expected to hold a value for each skin the source has.
            for (const auto& [skin, value] : variable->values()) twin->getValue(skin)->setId(value->id());
            // Noted before the move below, which hands over ownership but leaves the object at the
            // same address.
            variables_[variable.get()] = twin.get();
            target_.variables_[name] = std::move(twin);
        }
    }

    void copyAnimations() {
        for (const auto& [name, animation] : source_.animations_) {
            // Brings the animation without its key frames, which are added per record below.
            auto twin = animation->copySettings(&target_);
            for (const auto& [record, keyFrames] : animation->mapNIDAndKeyFrames()) {
                // Key frames of a record outside the copied tree are skipped. The test also keeps
                // the subscript from adding a null twin.
                if (records_.contains(record)) twin->setNodeKeyFrames(records_[record], copyKeyFrames(*keyFrames));
            }
            // Compared by address, so the pointer follows the animation actually in use, whatever
            // the name says.
            if (animation.get() == source_.currentAnimation_) target_.currentAnimation_ = twin.get();
            target_.animations_[name] = std::move(twin);
        }
    }

    std::unique_ptr<JXANodeKeyFrames> copyKeyFrames(const JXANodeKeyFrames& keyFrames) const {
        auto twin = std::make_unique<JXANodeKeyFrames>(&target_);
        for (const auto& [attr, keys] : keyFrames.keys()) {
            // Done before the keys, so that an attribute with no key frames still exists in the
            // copy.
            twin->addAttribute(attr);
            for (const auto& [frame, value] : keys) twin->setKeyFrame(attr, frame, copyWithId(*value));
        }
        return twin;
    }

    void copySkins() {
        for (const auto& [name, skin] : source_.skins_) {
            auto twin = std::make_unique<JXADataSkin>(&target_);
            twin->setName(skin->name());
            // A substitute is stored under the id of the value it replaces. The copied values kept
            // their ids, so a substitute for value 12 still belongs to 12 here and the key needs
            // no translation.
            for (const auto& [keyValueId, value] : skin->substitutes())
                twin->setKeyFrame(keyValueId, copyWithId(*value));
            if (skin.get() == source_.currentSkin_) target_.currentSkin_ = twin.get();
            target_.skins_[name] = std::move(twin);
        }
    }

    void copyValueTables() {
        const ValueTables& from = source_.valueTables_;
        ValueTables& to = target_.valueTables_;
        copyLinks(from.curves, curves_, to.curves);
        copyLinks(from.relatedNodes, records_, to.relatedNodes);
        copyLinks(from.variables, variables_, to.variables);
        // Origins are owned values, not links, so they are duplicated. The key already carries the
        // id, which is why a plain copy is enough.
        for (const auto& [id, origin] : from.origins) to.origins[id] = origin->copy(nullptr);
        to.uniformLocations = from.uniformLocations;
    }

    // Only read from; all changes go to the target.
    const JXAnimNode& source_;
    JXAnimNode& target_;
    // Filled by pairRecords(), then read for key frames and related nodes.
    Twins<JXANodeData> records_;
    Twins<JXABeziers> curves_;
    Twins<JXADataVariable> variables_;
};

// Copying a player onto itself, or from one without a root, returns the target unchanged. A null
// target is replaced by a new autoreleased player, which the caller must retain to keep.
JXAnimNode* JXAnimNode::copy(JXAnimNode* target) const {
    if (!target) target = create();
    if (target != this && root_) SceneCopier(*this, *target).copy();
    return target;
}

}  // namespace quorrix::JXANIM
