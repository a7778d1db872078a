// The attributes of particle systems and clipping nodes.

#include "engine/display/ClipNode.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"
#include "scene/widgets/containers/JXAParticleSystemContainer.h"

namespace quorrix::JXANIM {
namespace {

/// The engine node of the named record, provided that lies within the clipping node's record.
Node* findStencil(const AttributeChange& change) {
    // The name is looked up among the player's records, so without a player there is no stencil to
    // find.
    const JXAnimNode* player = change.player();
    const JXANodeData* named = player ? player->getNodeDataByName(change.value.stringValue()) : nullptr;
    // The check keeps a clipping node from taking its stencil from elsewhere in the scene. An
    // unknown name and a record outside both give null.
    return named && JXAUtils::isParentNode(named, change.record) ? named->node() : nullptr;
}

}  // namespace

void applyParticles(JXAParticleSystemContainer& particles, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::ParticleFile: particles.setFile(value.stringValue()); break;
    case Attr::ParticleSource: particles.setSourcePosition(value.vec2Value()); break;
    case Attr::ParticleAutoRemove: particles.setAutoRemoveOnFinish(value.boolValue()); break;
    case Attr::ParticlePlay: particles.setPlay(value.boolValue()); break;
    case Attr::ParticlePlayOnce: particles.setPlayOnce(value.boolValue()); break;
    case Attr::ParticlePositionType:
        // Travels as a plain integer, which readParticles casts back the same way. The numbering
        // of PositionType is therefore part of the attribute's meaning.
        particles.setPositionType(static_cast<ParticleEmitter::PositionType>(value.intValue()));
        break;
    case Attr::ParticleBlendSrc:
    case Attr::ParticleBlendDst:
        // Source and destination are set together, whichever of them changed. Without a complete
        // pair the blending stays as it is.
        if (const auto blend = change.blendPair(Attr::ParticleBlendSrc, Attr::ParticleBlendDst)) {
            particles.setBlendFunc(*blend);
        }
        break;
    default: break;
    }
}

// Covers the same ids as applyParticles. For another id the value is left untouched.
void readParticles(const JXAParticleSystemContainer& particles, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::ParticleFile: store<JXAString>(value, particles.getFile()); break;
    case Attr::ParticleSource: store<JXAVec2>(value, particles.getSourcePosition()); break;
    case Attr::ParticleAutoRemove: store<JXABool>(value, particles.isAutoRemoveOnFinish()); break;
    case Attr::ParticlePlay: store<JXABool>(value, particles.isPlay()); break;
    case Attr::ParticlePlayOnce: store<JXABool>(value, particles.isPlayOnce()); break;
    case Attr::ParticlePositionType: store<JXAInt>(value, static_cast<int>(particles.getPositionType())); break;
    case Attr::ParticleBlendSrc: store<JXAInt>(value, particles.getBlendFunc().source); break;
    case Attr::ParticleBlendDst: store<JXAInt>(value, particles.getBlendFunc().destination); break;
    default: break;
    }
}

void applyClipping(ClipNode& clip, const AttributeChange& change) {
    // Fetched before the switch, so scale and rotation act on the stencil that is set at the time
    // of the change.
    Node* stencil = clip.getStencil();
    switch (change.id) {
    // A name that leads nowhere passes null on to setStencil, instead of keeping the earlier
    // stencil.
    case Attr::StencilName: clip.setStencil(findStencil(change)); break;
    case Attr::ClipAlphaThreshold: clip.setAlphaThreshold(change.value.floatValue()); break;
    case Attr::ClipInverted: clip.setInverted(change.value.boolValue()); break;
    case Attr::StencilScale:
        // The scale and rotation go to the stencil's own node, which belongs to another record.
        // They have no effect until a stencil is set, so StencilName has to be applied before
        // them.
        if (stencil) stencil->setScale3D(change.value.vec3Value());
        break;
    case Attr::StencilRotation:
        if (stencil) stencil->setRotation3D(change.value.vec3Value());
        break;
    default: break;
    }
}

}  // namespace quorrix::JXANIM
