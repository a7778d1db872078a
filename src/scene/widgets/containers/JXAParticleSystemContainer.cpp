/*
 * Keeps a particle system as a child in step with settings that mark their own changes. The
 * setters that go through `change` end in `getContentObject`, which first rebuilds for a new file
 * and then passes on whatever else is marked. Without a system it returns before taking those
 * other marks, so they wait for the next one.
 */
#include "scene/widgets/containers/JXAParticleSystemContainer.h"

#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {

JXAParticleSystemContainer* JXAParticleSystemContainer::create(JXAnimNode* player) {
    return autorelease(make<JXAParticleSystemContainer>(player));
}

JXAParticleSystemContainer::JXAParticleSystemContainer(JXAnimNode* player) : player_(player) {}

void JXAParticleSystemContainer::setBlendFunc(Blend blend) {
    if (system_) system_->setBlend(blend);
}

Blend JXAParticleSystemContainer::getBlendFunc() const { return system_ ? system_->getBlend() : kBlendReplace; }

ParticleEmitter* JXAParticleSystemContainer::getContentObject() {
    // The mark is taken even if nothing can be built, so setting the same file again does not try
    // again.
    if (file_.takeChange()) rebuild();
    if (!system_) return nullptr;
    if (autoRemove_.takeChange()) system_->setAutoRemoveOnFinish(autoRemove_.get());
    if (positionType_.takeChange()) system_->setPositionType(positionType_.get());
    if (source_.takeChange()) system_->setSourcePosition(source_.get());
    followPlaySwitches();
    return system_;
}

void JXAParticleSystemContainer::releaseContainObject() {
    if (system_) system_->removeFromParent();
    system_.reset();
}

void JXAParticleSystemContainer::rebuild() {
    releaseContainObject();
    if (file_.get().empty() || (player_ && !player_->isLoadParticleSystem())) return;
    system_ = ParticleEmitter::create(file_.get());
    if (!system_) return;
    system_->setSourcePosition(source_.get());
    system_->setAutoRemoveOnFinish(autoRemove_.get());
    system_->setPositionType(positionType_.get());
    system_->setCameraMask(getCameraMask());
    addChild(system_);
    startOrStop();
}

void JXAParticleSystemContainer::startOrStop() {
    if (play_.get()) {
        system_->restart();
    } else {
        system_->stop();
    }
}

void JXAParticleSystemContainer::followPlaySwitches() {
    // Both marks are taken before the branch. A change of `play_` during play-once is thus used up
    // without effect, but switching play-once off applies `play_` as it then stands.
    const bool playChanged = play_.takeChange();
    const bool onceChanged = playOnce_.takeChange();
    if (!playOnce_.get()) {
        if (playChanged || onceChanged) startOrStop();
    } else if (onceChanged && !system_->isEmitting()) {
        system_->restart();
    }
}

}  // namespace quorrix::JXANIM
