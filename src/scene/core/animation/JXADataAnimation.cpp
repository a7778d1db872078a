/*
 * Keeps the keyframes of an animation as a list of tracks, one for each node record, and moves
 * them to and from the binary and JSON forms. Both readers find records by id through the player,
 * so the records must have been read before the animation. The operations on single keys look up
 * the record's track by pointer and leave the work to its keyframes. Tracks own their keyframes
 * but only refer to their records.
 */
#include "scene/core/animation/JXADataAnimation.h"

#include <algorithm>

#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

std::unique_ptr<JXADataAnimation> JXADataAnimation::createFromData(JXAData& data, JXAnimNode* player) {
    auto animation = std::make_unique<JXADataAnimation>(player);
    animation->setFps(data.readInt());
    animation->setTimeLen(data.readInt());
    animation->setLoop(data.readInt() != 0);
    animation->setName(data.readString());
    // Checking for failure ends the loop early when a damaged count promises more tracks than the
    // data holds.
    for (int left = data.readCount(); left > 0 && !data.failed(); --left) {
        JXANodeData* record = player->getNodeDataById(data.readInt());
        // Read even when the record is unknown, because the next track starts only after these
        // bytes.
        auto keyFrames = JXANodeKeyFrames::createFromData(data, player);
        if (record) animation->setNodeKeyFrames(record, std::move(keyFrames));
    }
    return animation;
}

// The order of fields must match what `createFromData` reads.
void JXADataAnimation::writeToData(JXAData& data) const {
    data.writeInt(fps_);
    data.writeInt(timeLen_);
    data.writeInt(loop_);
    data.writeString(name_);
    data.writeCount(tracks_.size());
    for (const Track& track : tracks_) {
        data.writeInt(track.record->id());
        track.keyFrames->writeToData(data);
    }
}

// A missing frame rate or length keeps its present value, while a missing "loop" turns looping
// off. Keys that lack a node id, attribute or frame, or name an unknown record, are skipped.
void JXADataAnimation::fromJson(const JsonValue& object) {
    setFps(json::intAt(object, "fps").value_or(fps_));
    setTimeLen(json::intAt(object, "timelen").value_or(timeLen_));
    setLoop(json::member(object, "loop").IsTrue());
    for (const JsonValue& key : json::elements(json::member(object, "keys"))) {
        const auto nodeId = json::intAt(key, "nid");
        const auto attr = json::intAt(key, "attr");
        const auto frame = json::intAt(key, "idx");
        JXANodeData* record = nodeId ? player_->getNodeDataById(*nodeId) : nullptr;
        if (!record || !attr || !frame) continue;
        keyFramesFor(record).addReadKey(static_cast<Attr>(*attr), *frame,
                                        JXAValue::createValue(json::member(key, "val"), player_));
    }
}

// The twin belongs to the same player and refers to the same records; only the keyframes are
// duplicated.
std::unique_ptr<JXADataAnimation> JXADataAnimation::copy() const {
    auto twin = copySettings(player_);
    for (const Track& track : tracks_) twin->setNodeKeyFrames(track.record, track.keyFrames->copy());
    return twin;
}

std::unique_ptr<JXADataAnimation> JXADataAnimation::copySettings(JXAnimNode* player) const {
    auto twin = std::make_unique<JXADataAnimation>(player);
    twin->name_ = name_;
    twin->timeLen_ = timeLen_;
    twin->fps_ = fps_;
    twin->loop_ = loop_;
    return twin;
}

JXANodeKeyFrames* JXADataAnimation::nodeKeyFrames(const JXANodeData* record) const {
    const auto track = std::ranges::find(tracks_, record, &Track::record);
    return track == tracks_.end() ? nullptr : track->keyFrames.get();
}

// Replaces any earlier track of the record, which keeps records unique in the list, and puts the
// new one at the end. The returned reference outlives a regrowth of the list, since the keyframes
// are held by pointer.
JXANodeKeyFrames& JXADataAnimation::setNodeKeyFrames(JXANodeData* record, std::unique_ptr<JXANodeKeyFrames> keyFrames) {
    removeNodeData(record);
    return *tracks_.emplace_back(Track{record, std::move(keyFrames)}).keyFrames;
}

std::unique_ptr<JXANodeKeyFrames> JXADataAnimation::removeNodeData(const JXANodeData* record) {
    const auto track = std::ranges::find(tracks_, record, &Track::record);
    if (track == tracks_.end()) return nullptr;
    // Moved out first, because erasing the track would destroy them.
    auto keyFrames = std::move(track->keyFrames);
    tracks_.erase(track);
    return keyFrames;
}

JXANodeKeyFrames& JXADataAnimation::keyFramesFor(JXANodeData* record) {
    if (JXANodeKeyFrames* keyFrames = nodeKeyFrames(record)) return *keyFrames;
    return setNodeKeyFrames(record, std::make_unique<JXANodeKeyFrames>(player_));
}

void JXADataAnimation::addAttribute(JXANodeData* record, Attr attr) {
    if (!record) return;
    const bool isPlayerItself = player_ && record->node() == player_;
    // The record that stands for the player gains an attribute only when it already has keyframes.
    if (!isPlayerItself || nodeKeyFrames(record)) keyFramesFor(record).addAttribute(attr);
}

bool JXADataAnimation::isAttributeExist(const JXANodeData* record, Attr attr) const {
    const JXANodeKeyFrames* keyFrames = nodeKeyFrames(record);
    return keyFrames && keyFrames->hasKeys(attr);
}

void JXADataAnimation::setKeyFrame(const JXANodeData* record, Attr attr, int frame, std::unique_ptr<JXAValue> value) {
    if (JXANodeKeyFrames* keyFrames = nodeKeyFrames(record)) keyFrames->setKeyFrame(attr, frame, std::move(value));
}

JXAValue* JXADataAnimation::keyFrame(const JXANodeData* record, Attr attr, int frame) const {
    const JXANodeKeyFrames* keyFrames = nodeKeyFrames(record);
    return keyFrames ? keyFrames->keyFrame(attr, frame) : nullptr;
}

std::unique_ptr<JXAValue> JXADataAnimation::deleteKeyFrame(const JXANodeData* record, Attr attr, int frame) {
    JXANodeKeyFrames* keyFrames = nodeKeyFrames(record);
    return keyFrames ? keyFrames->removeKeyFrame(attr, frame) : nullptr;
}

// Tracks without keys do not count, and an animation with no tracks is empty.
bool JXADataAnimation::isEmpty() const {
    return std::ranges::all_of(tracks_, [](const Track& track) { return track.keyFrames->isEmpty(); });
}

}  // namespace quorrix::JXANIM
