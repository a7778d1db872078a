/*
 * Keeps a skeleton as a child, built from a json and an atlas file. Setting a file or the skin
 * leads through `change` to `getContentObject`, which rebuilds if either file has changed and then
 * passes on the skin. Bone display and time scale are stored, so `rebuild` can give them to a new
 * skeleton. Animations, blend and completion callback go only to the skeleton at hand and have to
 * be set again after a rebuild.
 */
#include "scene/widgets/containers/JXASpineContainer.h"

#include <utility>
#include <vector>

#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {
namespace {

constexpr int kOnlyTrack = 0;

}  // namespace

JXASpineContainer* JXASpineContainer::create(JXAnimNode* player) {
    return autorelease(make<JXASpineContainer>(player));
}

JXASpineContainer::JXASpineContainer(JXAnimNode* player) : player_(player) {}

void JXASpineContainer::change(Setting<std::string>& setting, const std::string& value) {
    setting.set(value);
    getContentObject();
}

void JXASpineContainer::setShowBones(bool show) {
    showBones_ = show;
    if (skeleton_) skeleton_->setBonesShown(show);
}

void JXASpineContainer::setTimeScale(float scale) {
    timeScale_ = scale;
    if (skeleton_) skeleton_->setTimeScale(scale);
}

void JXASpineContainer::playAnimations(const std::string& names) {
    if (!skeleton_) return;
    skeleton_->clearTrack();
    skeleton_->setToSetupPose();
    animations_ = names;
    std::vector<std::string> queue;
    JXAUtils::split(names, queue, ",");
    for (const std::string& name : queue) skeleton_->addAnimation(name, loop_);
    skeleton_->update(0);
}

void JXASpineContainer::stopAnimations() {
    if (skeleton_) skeleton_->clearTrack();
}

void JXASpineContainer::setCompleteCallback(CompleteCallback callback) {
    if (!skeleton_) return;
    // An empty callback still replaces the listener, so passing one silences the callback set
    // before.
    skeleton_->setCompletionListener([callback = std::move(callback)](bool loops) {
        if (callback) callback(kOnlyTrack, loops);
    });
}

void JXASpineContainer::setBlendFunc(Blend blend) {
    if (skeleton_) skeleton_->setBlend(blend);
}

Blend JXASpineContainer::getBlendFunc() const { return skeleton_ ? skeleton_->getBlend() : kBlendReplace; }

Skeleton* JXASpineContainer::getContentObject() {
    // Taken on its own line so that both marks are always cleared. Were the second skipped by
    // `||`, it would cause another rebuild on the next call.
    const bool jsonChanged = json_.takeChange();
    if (atlas_.takeChange() || jsonChanged) rebuild();
    if (skeleton_ && skin_.takeChange()) skeleton_->setSkin(skin_.get());
    return skeleton_;
}

void JXASpineContainer::releaseContainObject() {
    if (skeleton_) skeleton_->removeFromParent();
    skeleton_.reset();
}

void JXASpineContainer::rebuild() {
    releaseContainObject();
    // When the files of a new container are set one after the other, the first call stops here and
    // the second builds.
    if (json_.get().empty() || atlas_.get().empty() || (player_ && !player_->isLoadSpine())) return;
    skeleton_ = Skeleton::create(json_.get(), atlas_.get());
    if (!skeleton_) return;
    skeleton_->setBonesShown(showBones_);
    skeleton_->setTimeScale(timeScale_);
    skeleton_->setCameraMask(getCameraMask());
    addChild(skeleton_);
    // Overwrites a skin chosen earlier; if the name differs, the mark makes `getContentObject`
    // pass on the default. A skin therefore has to be set after both files.
    skin_.set(std::string(SkeletonData::kDefaultSkin));
}

}  // namespace quorrix::JXANIM
