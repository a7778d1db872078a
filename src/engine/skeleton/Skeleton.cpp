/*
 * Plays a queue of animations on a tree of bones and draws pictures on them. Each update advances
 * the time, drops the entries that have ended, poses the bones and then tells the listener. pose
 * leaves one matrix per bone in boneToNode_, from which both drawing methods work. The track and
 * the current skin point into data_, which is const and lives as long as the skeleton.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"

namespace quorrix {
namespace {

constexpr Color4F kBoneColor{1, 0.78f, 0.24f, 1};
constexpr float kJointRadius = 2;

}  // namespace

Ptr<Skeleton> Skeleton::create(const std::string& file, const std::string& atlasFile) {
    std::optional<SkeletonData> data = SkeletonData::read(file, atlasFile);
    return data ? make<Skeleton>(std::move(*data)) : nullptr;
}

Skeleton::Skeleton(SkeletonData data)
    : data_(std::move(data)), poses_(data_.bones.size()), boneToNode_(data_.bones.size(), Mat4{1}) {
    // draw dereferences skin_ without a test, so a skin must be chosen here.
    setSkin({});
    setToSetupPose();
}

void Skeleton::setSkin(std::string_view name) {
    const auto skin = data_.skins.find(name.empty() ? SkeletonData::kDefaultSkin : name);
    if (skin == data_.skins.end()) return log::missing("skeleton skin", name);
    setVisibleProperty(skin_, &skin->second);
}

void Skeleton::addAnimation(std::string_view name, bool loops) {
    const auto animation = data_.animations.find(name);
    if (animation == data_.animations.end()) return log::missing("skeleton animation", name);
    // On a track that is playing, the time belongs to the first entry and must go on.
    if (track_.empty()) time_ = 0;
    track_.push_back({&animation->second, loops});
}

void Skeleton::clearTrack() { track_.clear(); }

void Skeleton::onEnter() {
    VisualNode::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float dt) {
    if (track_.empty()) return;
    if (const float passed = dt * timeScale_; passed > 0) time_ += passed;
    // passEnds may empty the track. The last animation is remembered so that the bones can stop
    // exactly at its end.
    const SkeletonData::Animation* last = track_.back().animation;
    const std::vector<bool> ends = passEnds();
    pose(track_.empty() ? last : track_.front().animation, track_.empty() ? last->duration : time_);

    // Last of all, and through copies: the listener may start other animations, replace itself or remove this node.
    if (ends.empty() || !listener_) return;
    const CompletionListener listener = listener_;
    const Ptr<Skeleton> keepAlive(this);
    for (const bool loops : ends) listener(loops);
}

std::vector<bool> Skeleton::passEnds() {
    std::vector<bool> ends;
    // The surplus goes to the next entry: with a first animation of 1 second and a time of 1.3,
    // the next one starts at 0.3. The tolerance accepts a time that is a rounding error short, and
    // the max below keeps the rest from going negative.
    while (!track_.empty() && time_ + kTimeTolerance >= track_.front().animation->duration) {
        const auto [animation, loops] = track_.front();
        ends.push_back(loops);
        time_ = std::max(time_ - animation->duration, 0.f);
        // A looping entry repeats only while it is alone. With another one behind it, it is erased
        // like the rest.
        if (loops && track_.size() == 1) {
            // fmod by 0 or of an infinite time gives NaN, which would spoil every matrix, so those
            // cases restart at 0.
            time_ = animation->duration > 0 && std::isfinite(time_) ? std::fmod(time_, animation->duration) : 0;
            break;
        }
        track_.erase(track_.begin());
    }
    return ends;
}

void Skeleton::pose(const SkeletonData::Animation* animation, float time) {
    // Starts from rest each time, so bones without keys in this animation keep nothing from the
    // one before.
    for (std::size_t i = 0; i < poses_.size(); ++i) poses_[i] = data_.bones[i].rest;
    if (animation) {
        for (const auto& [bone, keys] : animation->keysByBone) poses_[bone] = keys.at(time, poses_[bone]);
    }
    // One pass is enough because a parent has a lower index than its child, and its matrix is
    // already up to date.
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        const std::optional<std::size_t> parent = data_.bones[i].parent;
        setVisibleProperty(boneToNode_[i], parent ? boneToNode_[*parent] * poses_[i].matrix() : poses_[i].matrix());
    }
}

void Skeleton::draw(Renderer& renderer, const Mat4& world) {
    for (std::size_t i = 0; i < data_.parts.size(); ++i) {
        // A skin has one entry per part, so the same index fits both lists.
        const SpriteFrame* frame = (*skin_)[i];
        if (!frame) continue;
        const auto& [bone, placement] = data_.parts[i];
        // Taking off half the size centres the picture: 40 by 20 without an offset starts at (-20,
        // -10).
        const Quad quad = frame->texture()->quadOf(frame->rect(), frame->offset() - frame->size().vec() / 2.f);
        renderer.drawQuads(material(frame->texture()), world * boneToNode_[bone] * placement, {&quad, 1}, tint());
    }
    if (bonesShown_) drawBones(renderer, world);
}

void Skeleton::drawBones(Renderer& renderer, const Mat4& world) {
    if (!boneLines_) boneLines_ = make<DrawNode>();
    // The lines are rebuilt at every draw, since the bones may have moved.
    boneLines_->clear();
    for (std::size_t i = 0; i < data_.bones.size(); ++i) {
        const Vec2 joint = transformPoint(boneToNode_[i], {0, 0});
        boneLines_->drawLine(joint, transformPoint(boneToNode_[i], {data_.bones[i].length, 0}), kBoneColor);
        boneLines_->drawSolidCircle(joint, kJointRadius, kBoneColor);
    }
    boneLines_->draw(renderer, world);
}

}  // namespace quorrix
