#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/display/ParticleRecipe.h"
#include "engine/display/VisualNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Vertex.h"

namespace quorrix {

/// Emits particles from the moment it enters the running scene. It leaves the game's random numbers alone.
class ParticleEmitter : public VisualNode {
public:
    /// What living particles follow when the emitter moves. The numbers are those of scene files.
    enum class PositionType {
        Free = 0,      ///< Nothing: they stay where they are in the world.
        Relative = 1,  ///< The emitter's parent.
        Grouped = 2,   ///< The emitter.
    };

    /// Null, with a log line, when the particle file or its image is missing or bad.
    static Ptr<ParticleEmitter> create(const std::string& file);
    ParticleEmitter(ParticleRecipe recipe, const SpriteFrame* frame);

    /// Drops the living particles and emits from the start.
    void restart();
    /// Emits no more; the living particles live on.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Where particles are born, in this node's space.
    void setSourcePosition(Vec2 position) { source_ = position; }
    Vec2 getSourcePosition() const { return source_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    /// Makes the emitter leave its parent when its last particle dies after it has stopped.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& world) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Vec2 emitterAtBirth;
        float age, life;
        float startSize, endSize;
        float rotation, spin;
    };

    void advanceParticles(float dt);
    void emitFor(float dt);
    Particle newParticle();
    float drawFrom(ParticleRecipe::Varying value);
    Vec2 emitterPlace() const;
    glm::mat2 placeToNode() const;
    Quad unitShape() const;
    void appendQuad(const Particle& particle, Vec2 center, const Quad& shape);

    ParticleRecipe recipe_;
    Ptr<const SpriteFrame> frame_;
    Random random_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    Vec2 source_{};
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool hasEmitted_ = false;
    bool autoRemove_ = false;
};

}  // namespace quorrix
