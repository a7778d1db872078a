/*
 * Keeps one skin as a map from keyframe value id to the value that replaces it, and reads, writes
 * and copies that map. Both readers pass through addReadEntry, which admits ids the player has
 * recorded from keyframes, so a file's keyframes must be read before its skins. All storing ends
 * in setKeyFrame by id, and all dropping in remove, which also informs the player's value tables.
 */
#include "scene/core/animation/JXADataSkin.h"

#include "scene/core/JXAData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/OwningMap.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

JXADataSkin::JXADataSkin(JXAnimNode* player) : player_(player) {}

JXADataSkin::~JXADataSkin() = default;

std::unique_ptr<JXADataSkin> JXADataSkin::createFromData(JXAData& data, JXAnimNode* player) {
    auto skin = std::make_unique<JXADataSkin>(player);
    skin->name_ = data.readString();
    for (int left = data.readCount(); left > 0 && !data.failed(); --left) {
        const int keyValueId = data.readInt();
        // The value is read even if its id turns out to be unknown, because the next entry begins
        // right behind it.
        skin->addReadEntry(keyValueId, JXAValue::createValue(data, player));
    }
    return skin;
}

void JXADataSkin::fromJson(const JsonValue& entries) {
    for (const JsonValue& entry : json::elements(entries)) {
        if (const auto keyValueId = json::intAt(entry, "id")) {
            addReadEntry(*keyValueId, JXAValue::createValue(json::member(entry, "val"), player_));
        }
    }
}

void JXADataSkin::addReadEntry(int keyValueId, std::unique_ptr<JXAValue> substitute) {
    if (player_->keyFrameIds().contains(keyValueId)) setKeyFrame(keyValueId, std::move(substitute));
}

void JXADataSkin::writeToData(JXAData& data) const {
    data.writeString(name_);
    data.writeCount(substitutes_.size());
    for (const auto& [keyValueId, substitute] : substitutes_) {
        data.writeInt(keyValueId);
        substitute->toData(data, player_);
    }
}

std::unique_ptr<JXADataSkin> JXADataSkin::copy() const {
    auto twin = std::make_unique<JXADataSkin>(player_);
    twin->name_ = name_;
    for (const auto& [keyValueId, substitute] : substitutes_) twin->setKeyFrame(keyValueId, substitute->copy(player_));
    return twin;
}

JXAValue* JXADataSkin::keyFrame(const JXAValue& keyValue) const { return findOwned(substitutes_, keyValue.id()); }

void JXADataSkin::setKeyFrame(const JXAValue& keyValue, std::unique_ptr<JXAValue> substitute) {
    setKeyFrame(keyValue.id(), std::move(substitute));
}

void JXADataSkin::setKeyFrame(int keyValueId, std::unique_ptr<JXAValue> substitute) {
    // The old entry has to go first, since emplace leaves an existing key untouched. A null
    // substitute therefore simply clears the entry.
    remove(keyValueId);
    if (substitute) substitutes_.emplace(keyValueId, std::move(substitute));
}

void JXADataSkin::removeKeyFrame(const JXAValue& keyValue) { remove(keyValue.id()); }

void JXADataSkin::remove(int keyValueId) {
    // Holding the taken value here keeps it alive until the tables have been told to forget its
    // address.
    const auto removed = takeOwned(substitutes_, keyValueId);
    if (removed && player_) player_->valueTables().forgetSubstitute(removed.get());
}

}  // namespace quorrix::JXANIM
