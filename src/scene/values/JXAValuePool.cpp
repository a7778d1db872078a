/*
 * Recycles values through one list of spares per kind. A value comes back through put, which
 * strips its links in the player's tables, and the next get of that kind takes the one returned
 * last, with its old payload still inside.
 */
#include "scene/values/JXAValuePool.h"

#include <utility>

#include "engine/base/Immortal.h"

namespace quorrix::JXANIM {

JXAValuePool* JXAValuePool::getInstance() {
    static Immortal<JXAValuePool> pool;
    return &*pool;
}

std::unique_ptr<JXAValue> JXAValuePool::get(enValueType kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kKindCount || spare_[index].empty()) return JXAValue::createValue(kind);
    auto value = std::move(spare_[index].back());
    spare_[index].pop_back();
    return value;
}

void JXAValuePool::put(std::unique_ptr<JXAValue> value, JXAnimNode* player) {
    if (!value) return;
    value->setUserData(nullptr, player);
    value->setVariable(nullptr, player);
    value->setCurve(nullptr, player);
    value->setRelateNode(nullptr, player);
    // The kind is read before the move, because value is null afterwards.
    auto& spare = spare_[static_cast<std::size_t>(value->type())];
    spare.push_back(std::move(value));
}

void JXAValuePool::releaseUnusedObject() {
    for (auto& spare : spare_) spare.clear();
}

}  // namespace quorrix::JXANIM
