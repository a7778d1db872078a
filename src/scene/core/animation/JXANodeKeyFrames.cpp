/*
 * Stores keyframe values in two nested maps, by attribute and then by frame index, and moves them
 * to and from scene data. Keys from a file enter through addReadKey, which records their ids with
 * the player so that skins read later can refer to them; other keys go straight to setKeyFrame. An
 * attribute entry can outlive its last key, so presence and having keys are separate questions.
 */
#include "scene/core/animation/JXANodeKeyFrames.h"

#include "scene/core/JXAData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/OwningMap.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

JXANodeKeyFrames::JXANodeKeyFrames(JXAnimNode* player) : player_(player) {}

JXANodeKeyFrames::~JXANodeKeyFrames() = default;

std::unique_ptr<JXANodeKeyFrames> JXANodeKeyFrames::createFromData(JXAData& data, JXAnimNode* player) {
    auto keyFrames = std::make_unique<JXANodeKeyFrames>(player);
    for (int left = data.readCount(); left > 0 && !data.failed(); --left) {
        const auto attr = static_cast<Attr>(data.readInt());
        const int frame = data.readInt();
        keyFrames->addReadKey(attr, frame, JXAValue::createValue(data, player));
    }
    return keyFrames;
}

void JXANodeKeyFrames::addReadKey(Attr attr, int frame, std::unique_ptr<JXAValue> value) {
    // The id must be taken before the value is moved away on the next line.
    if (value && player_) player_->keyFrameIds().insert(value->id());
    setKeyFrame(attr, frame, std::move(value));
}

void JXANodeKeyFrames::writeToData(JXAData& data) const {
    // The count is of keys, not attributes, and has to match the records below. Two attributes
    // with 2 and 0 keys give a count of 2, and the empty attribute leaves no trace in the data.
    data.writeCount(keyCount());
    for (const auto& [attr, keys] : keys_) {
        for (const auto& [frame, value] : keys) {
            data.writeInt(static_cast<int>(attr));
            data.writeInt(frame);
            value->toData(data, player_);
        }
    }
}

void JXANodeKeyFrames::toJson(int nodeId, JsonValue& array, JsonAllocator& allocator) const {
    if (!array.IsArray()) array.SetArray();
    for (const auto& [attr, keys] : keys_) {
        for (const auto& [frame, value] : keys) {
            JsonValue key;
            json::add(key, "nid", JsonValue(nodeId), allocator);
            json::add(key, "idx", JsonValue(frame), allocator);
            json::add(key, "attr", JsonValue(static_cast<int>(attr)), allocator);
            JsonValue written;
            value->toJson(written, allocator);
            json::add(key, "val", std::move(written), allocator);
            array.PushBack(key, allocator);
        }
    }
}

std::unique_ptr<JXANodeKeyFrames> JXANodeKeyFrames::copy() const {
    auto twin = std::make_unique<JXANodeKeyFrames>(player_);
    for (const auto& [attr, keys] : keys_) {
        // Added on its own so that an attribute without keys is carried over too.
        twin->addAttribute(attr);
        for (const auto& [frame, value] : keys) twin->setKeyFrame(attr, frame, value->copy(player_));
    }
    return twin;
}

size_t JXANodeKeyFrames::keyCount() const {
    size_t count = 0;
    for (const auto& [attr, keys] : keys_) count += keys.size();
    return count;
}

bool JXANodeKeyFrames::hasKeys(Attr attr) const {
    const auto found = keys_.find(attr);
    return found != keys_.end() && !found->second.empty();
}

void JXANodeKeyFrames::addAttribute(Attr attr) { keys_.try_emplace(attr); }

void JXANodeKeyFrames::removeAttribute(Attr attr) {
    // Extracting keeps the keys alive after they have left the map, since the loop below still
    // needs each value to find its skin entry.
    const auto removed = keys_.extract(attr);
    JXADataSkin* skin = player_ ? player_->currentSkin() : nullptr;
    if (!removed || !skin) return;
    for (const auto& [frame, value] : removed.mapped()) {
        // Only a key that is linked to a substitute at the moment is looked up, and only in the
        // current skin; other skins keep their entries.
        if (value->getUserData(player_)) skin->removeKeyFrame(*value);
    }
}

JXAValue* JXANodeKeyFrames::keyFrame(Attr attr, int frame) const {
    const auto found = keys_.find(attr);
    return found == keys_.end() ? nullptr : findOwned(found->second, frame);
}

void JXANodeKeyFrames::setKeyFrame(Attr attr, int frame, std::unique_ptr<JXAValue> value) {
    // A null value does nothing, not even create the attribute. Otherwise the attribute is created
    // on demand and a key already at that frame is destroyed.
    if (value) keys_[attr][frame] = std::move(value);
}

void JXANodeKeyFrames::setKeyFrameValue(Attr attr, int frame, const JXAValue& value) {
    // Writing into the existing key keeps the object itself, so pointers to it stay good, whereas
    // setKeyFrame would replace it.
    if (JXAValue* key = keyFrame(attr, frame)) {
        key->copyValueFrom(&value);
    } else {
        setKeyFrame(attr, frame, value.copy(player_));
    }
}

std::unique_ptr<JXAValue> JXANodeKeyFrames::removeKeyFrame(Attr attr, int frame) {
    const auto found = keys_.find(attr);
    // The attribute stays even when its last key is taken, so hasAttribute remains true while
    // hasKeys turns false.
    return found == keys_.end() ? nullptr : takeOwned(found->second, frame);
}

}  // namespace quorrix::JXANIM
