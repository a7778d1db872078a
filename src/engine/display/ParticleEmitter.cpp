/*
 * Simulates a set of particles from a recipe and draws them in one batch. Each update ages and
 * moves the living, drops the dead, then emits into the room they left. Positions are kept in the
 * node's own space along with where the emitter was at birth, and draw corrects for its movement
 * since.
 */
#include "engine/display/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

/// No two bursts look alike, yet a replayed game shows the same ones.
std::uint64_t nextSeed() {
    static Random seeds(1);
    return seeds.next();
}

}  // namespace

Ptr<ParticleEmitter> ParticleEmitter::create(const std::string& file) {
    const std::optional<std::string> text = Files::instance().read(file);
    if (!text) log::missing("particle file", file);
    std::optional<ParticleRecipe> recipe = text ? ParticleRecipe::parse(*text, file) : std::nullopt;
    if (!recipe) return nullptr;
    if (recipe->image.empty()) return make<ParticleEmitter>(std::move(*recipe), nullptr);
    const Ptr<SpriteFrame> frame = SpriteSheets::instance().frameOrImage(recipe->image);
    if (frame) return make<ParticleEmitter>(std::move(*recipe), frame);
    log::error("cannot read particle file ", file, ": its image cannot be read");
    return nullptr;
}

ParticleEmitter::ParticleEmitter(ParticleRecipe recipe, const SpriteFrame* frame)
    : recipe_(std::move(recipe)), frame_(frame), random_(nextSeed()) {
    if (recipe_.additive) setBlend(kBlendAdditive);
    particles_.reserve(static_cast<std::size_t>(recipe_.count));
}

void ParticleEmitter::restart() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
    requestRedraw();
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::update(float dt) {
    const bool hadParticles = !particles_.empty();
    // Moving comes before emitting, so newborn particles start unmoved at age 0 and the dead have
    // made room.
    advanceParticles(dt);
    if (emitting_) emitFor(dt);
    if (hadParticles || !particles_.empty()) requestRedraw();
    // Removal may end this object's life, so it comes last. hasEmitted_ keeps an emitter that was
    // stopped before it emitted anything.
    if (autoRemove_ && hasEmitted_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleEmitter::advanceParticles(float dt) {
    // The exponential makes the slowing independent of the frame rate: two steps of half the time
    // multiply to the same factor.
    const float keptSpeed = std::exp(-recipe_.drag * dt);
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity = (particle.velocity + recipe_.gravity * dt) * keptSpeed;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::emitFor(float dt) {
    const auto room = static_cast<float>(recipe_.count - getParticleCount());
    // Fractions carry over: a rate of 30 at 60 frames a second owes 0.5 a frame and so emits every
    // second frame. The cap at the room left stops a full emitter from saving up a burst. A
    // duration of 0 fills the room at once, and the check below then stops it; a negative one goes
    // on until stop is called.
    owed_ = recipe_.duration == 0 ? room : std::min(owed_ + recipe_.rate * dt, room);
    for (; owed_ >= 1; owed_ -= 1) particles_.push_back(newParticle());
    elapsed_ += dt;
    hasEmitted_ = true;
    if (recipe_.duration >= 0 && elapsed_ >= recipe_.duration) stop();
}

ParticleEmitter::Particle ParticleEmitter::newParticle() {
    // Spread can take a life to zero or below, and appendQuad divides by it.
    constexpr float kShortestLife = 0.001f;
    const float angle = glm::radians(drawFrom(recipe_.angle));
    return {.position = source_ + Vec2{drawFrom(recipe_.x), drawFrom(recipe_.y)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * drawFrom(recipe_.speed),
            .emitterAtBirth = emitterPlace(),
            .age = 0,
            .life = std::max(drawFrom(recipe_.life), kShortestLife),
            .startSize = std::max(drawFrom(recipe_.startSize), 0.0f),
            .endSize = std::max(drawFrom(recipe_.endSize), 0.0f),
            .rotation = drawFrom(recipe_.rotation),
            .spin = drawFrom(recipe_.spin)};
}

float ParticleEmitter::drawFrom(ParticleRecipe::Varying value) {
    return value.mean + value.spread * random_.real(-1, 1);
}

/// The emitter's origin in the space that its particles stay behind in.
Vec2 ParticleEmitter::emitterPlace() const {
    if (positionType_ == PositionType::Free) return convertToWorldSpace({0, 0});
    return positionType_ == PositionType::Relative ? transformPoint(getNodeToParentTransform(), {0, 0}) : Vec2{0, 0};
}

/// Takes a movement from that space to the emitter's own.
glm::mat2 ParticleEmitter::placeToNode() const {
    // The 2 by 2 part leaves out translation, as movements need. A scale of zero has no inverse,
    // so the zero matrix takes its place.
    const glm::mat2 toPlace(positionType_ == PositionType::Free ? getNodeToWorldTransform()
                                                                : getNodeToParentTransform());
    return glm::determinant(toPlace) == 0 ? glm::mat2(0) : glm::inverse(toPlace);
}

void ParticleEmitter::draw(Renderer& renderer, const Mat4& world) {
    if (particles_.empty()) return;
    const Vec2 place = emitterPlace();
    const glm::mat2 toNode = placeToNode();
    const Quad shape = unitShape();
    vertices_.clear();
    for (const Particle& particle : particles_) {
        // A free emitter, neither scaled nor turned, that went from x = 100 to 130 since the birth
        // adds -30 here, which holds the particle still in the world.
        appendQuad(particle, particle.position + toNode * (particle.emitterAtBirth - place), shape);
    }
    renderer.drawTriangles(material(frame_ ? frame_->texture() : nullptr), world, vertices_, tint());
}

/// The picture of a particle of size 1 about the origin.
Quad ParticleEmitter::unitShape() const {
    if (!frame_) return {{-0.5f, -0.5f}, {0.5f, 0.5f}, {}, {}};
    Quad shape = frame_->quad();
    const Vec2 size = frame_->size().vec();
    // The longer side becomes 1, so a 64 by 32 picture is 1 by 0.5 and a particle's size means its
    // longer side.
    const float longerSide = std::max(size.x, size.y);
    shape.bottomLeft = (shape.bottomLeft - size / 2.0f) / longerSide;
    shape.topRight = (shape.topRight - size / 2.0f) / longerSide;
    return shape;
}

void ParticleEmitter::appendQuad(const Particle& particle, Vec2 center, const Quad& shape) {
    const float share = particle.age / particle.life;
    const Color4B color = mix(recipe_.startColor, recipe_.endColor, share);
    const float angle = glm::radians(particle.rotation);
    // The minus turns positive angles clockwise: at 90 degrees right is (0, -1). The vector's
    // length carries the size, which up inherits.
    const Vec2 right = Vec2{std::cos(angle), -std::sin(angle)} * glm::mix(particle.startSize, particle.endSize, share);
    const Vec2 up{-right.y, right.x};
    for (const Vec2 corner : kQuadCorners) {
        const Vec2 offset = glm::mix(shape.bottomLeft, shape.topRight, corner);
        vertices_.push_back(
            {center + right * offset.x + up * offset.y, glm::mix(shape.uvBottomLeft, shape.uvTopRight, corner), color});
    }
}

}  // namespace quorrix
