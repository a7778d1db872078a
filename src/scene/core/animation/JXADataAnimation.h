#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/core/animation/JXANodeKeyFrames.h"

namespace quorrix::JXANIM {

class JXANodeData;

/// A named timeline with the keyframes of each node record that it animates.
class JXADataAnimation {
public:
    struct Track {
        JXANodeData* record;
        std::unique_ptr<JXANodeKeyFrames> keyFrames;
    };

    explicit JXADataAnimation(JXAnimNode* player) : player_(player) {}

    /// Keyframes of a node id that the player does not know are dropped.
    static std::unique_ptr<JXADataAnimation> createFromData(JXAData& data, JXAnimNode* player);
    void writeToData(JXAData& data) const;
    void fromJson(const JsonValue& object);
    std::unique_ptr<JXADataAnimation> copy() const;
    /// An animation for `player` with the same name and timing and no keyframes.
    std::unique_ptr<JXADataAnimation> copySettings(JXAnimNode* player) const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The length in frames; the animation ends on reaching the last one.
    int timeLen() const { return timeLen_; }
    void setTimeLen(int frames) { timeLen_ = frames; }
    int fps() const { return fps_; }
    /// At least one frame per second, since playback divides by it.
    void setFps(int fps) { fps_ = fps > 0 ? fps : 1; }
    bool isLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float frameDuration() const { return 1.0f / static_cast<float>(fps_); }

    /// In the order they were added, so that every run applies them alike.
    const std::vector<Track>& mapNIDAndKeyFrames() const { return tracks_; }
    JXANodeKeyFrames* nodeKeyFrames(const JXANodeData* record) const;
    JXANodeKeyFrames& setNodeKeyFrames(JXANodeData* record, std::unique_ptr<JXANodeKeyFrames> keyFrames);
    /// Hands the record's keyframes back; dropping the result deletes them.
    std::unique_ptr<JXANodeKeyFrames> removeNodeData(const JXANodeData* record);

    /// Starts keyframes for the record when it has none; the player's own root gets none.
    void addAttribute(JXANodeData* record, Attr attr);
    /// Whether the attribute has at least one key.
    bool isAttributeExist(const JXANodeData* record, Attr attr) const;
    /// Does nothing for a record without keyframes; see `addAttribute`.
    void setKeyFrame(const JXANodeData* record, Attr attr, int frame, std::unique_ptr<JXAValue> value);
    JXAValue* keyFrame(const JXANodeData* record, Attr attr, int frame) const;
    /// Hands the key back; dropping the result deletes it.
    std::unique_ptr<JXAValue> deleteKeyFrame(const JXANodeData* record, Attr attr, int frame);
    bool isEmpty() const;

private:
    JXANodeKeyFrames& keyFramesFor(JXANodeData* record);

    JXAnimNode* player_;
    std::string name_;
    std::vector<Track> tracks_;
    int timeLen_ = 60;
    int fps_ = 60;
    bool loop_ = false;
};

}  // namespace quorrix::JXANIM
