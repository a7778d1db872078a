#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/DrawNode.h"
#include "engine/display/VisualNode.h"
#include "engine/skeleton/SkeletonData.h"

namespace quorrix {

/// Pictures on a tree of bones, around the node's origin, and one track of animations that move the bones.
class Skeleton : public VisualNode {
public:
    /// Hears of every end of an animation, and so of every round of a looping one.
    using CompletionListener = std::function<void(bool loops)>;

    /// Null, with a log line, when either file cannot be read.
    static Ptr<Skeleton> create(const std::string& file, const std::string& atlasFile);
    explicit Skeleton(SkeletonData data);

    /// The empty name is the default skin. An unknown one is reported and changes nothing.
    void setSkin(std::string_view name);
    void setBonesShown(bool shown) { setVisibleProperty(bonesShown_, shown); }
    /// Multiplies the time that passes; at or below 0 none does.
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Queues an animation. It starts when the one before it ends, even if that one loops, and on an empty track with
    /// the next update. An unknown name is reported and skipped.
    void addAnimation(std::string_view name, bool loops);
    /// Empties the track and leaves the bones where they are.
    void clearTrack();
    void setToSetupPose() { pose(nullptr, 0); }
    void setCompletionListener(CompletionListener listener) { listener_ = std::move(listener); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& world) override;

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        bool loops;
    };

    /// Moves past the ends that the time has reached, and returns whether each of those animations loops.
    std::vector<bool> passEnds();
    void pose(const SkeletonData::Animation* animation, float time);
    void drawBones(Renderer& renderer, const Mat4& world);

    const SkeletonData data_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::vector<Pose> poses_;
    std::vector<Mat4> boneToNode_;

    std::vector<Entry> track_;  // The first one is playing.
    float time_ = 0;
    float timeScale_ = 1;
    CompletionListener listener_;

    bool bonesShown_ = false;
    Ptr<DrawNode> boneLines_;
};

}  // namespace quorrix
