/*
 * Holds a map from skin name to owned value, along with the attribute the values are for, and
 * converts it to and from the binary and JSON forms. The readers and copy() store through
 * setValue, which clears the old entry through removeValue, so the player's value tables hear of a
 * value before it is destroyed. Playback asks getValue for the current skin's name and gets null
 * when there is no entry.
 */
#include "scene/core/animation/JXADataVariable.h"

#include <algorithm>

#include "scene/core/JXAData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/OwningMap.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

JXADataVariable::JXADataVariable(JXAnimNode* player) : player_(player) {}

JXADataVariable::~JXADataVariable() = default;

std::unique_ptr<JXADataVariable> JXADataVariable::createFromData(JXAData& data, JXAnimNode* player) {
    auto variable = std::make_unique<JXADataVariable>(player);
    variable->attribute_ = static_cast<Attr>(data.readInt());
    for (int left = data.readCount(); left > 0 && !data.failed(); --left) {
        const std::string skin = data.readString();
        variable->setValue(skin, JXAValue::createValue(data, player));
    }
    return variable;
}

void JXADataVariable::writeToData(JXAData& data) const {
    data.writeInt(static_cast<int>(attribute_));
    data.writeCount(values_.size());
    for (const auto& [skin, value] : values_) {
        data.writeString(skin);
        value->toData(data, player_);
    }
}

void JXADataVariable::fromJson(const JsonValue& object) {
    // Without an "attr" member the attribute keeps the value it had, which is kNoAttribute on a
    // new variable.
    if (const auto attribute = json::intAt(object, "attr")) attribute_ = static_cast<Attr>(*attribute);
    for (const auto& key : json::members(json::member(object, "keys"))) {
        setValue(json::nameOf(key), JXAValue::createValue(key.value, player_));
    }
}

void JXADataVariable::toJson(JsonValue& object, JsonAllocator& allocator) const {
    JsonValue keys(rapidjson::kObjectType);
    for (const auto& [skin, value] : values_) {
        JsonValue written;
        value->toJson(written, allocator);
        json::add(keys, skin, std::move(written), allocator);
    }
    json::add(object, "attr", JsonValue(static_cast<int>(attribute_)), allocator);
    json::add(object, "keys", std::move(keys), allocator);
}

std::unique_ptr<JXADataVariable> JXADataVariable::copy(JXAnimNode* player) const {
    auto twin = std::make_unique<JXADataVariable>(player);
    twin->name_ = name_;
    twin->attribute_ = attribute_;
    for (const auto& [skin, value] : values_) twin->setValue(skin, value->copy(nullptr));
    return twin;
}

JXAValue* JXADataVariable::getValue(std::string_view skin) const { return findOwned(values_, skin); }

void JXADataVariable::setValue(std::string_view skin, std::unique_ptr<JXAValue> value) {
    // The name is copied before anything is removed, because `skin` may view the very map key that
    // the removal erases.
    std::string key(skin);
    removeValue(key);
    if (value) values_.emplace(std::move(key), std::move(value));
}

void JXADataVariable::removeValue(std::string_view skin) {
    const auto removed = takeOwned(values_, skin);
    if (removed && player_) player_->valueTables().forgetSubstitute(removed.get());
}

bool JXADataVariable::isValueExist(const JXAValue* value) const {
    return std::ranges::any_of(values_, [value](const auto& entry) { return entry.second.get() == value; });
}

void JXADataVariable::renameSkin(std::string_view from, std::string_view to) {
    if (from == to) return;
    // The value is moved, not destroyed, so the tables are not told about it and pointers to it
    // stay good. If "a" is renamed to "b" and both exist, the old value of "b" is dropped by
    // setValue. If `from` is missing, `to` keeps its value.
    if (auto value = takeOwned(values_, from)) setValue(to, std::move(value));
}

}  // namespace quorrix::JXANIM
