#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "scene/core/JXAObject.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

/// Spare values, so that playback allocates nothing once every kind has been used.
class JXAValuePool : public JXAObject {
public:
    static JXAValuePool* getInstance();

    /// A value of the kind whose payload the caller overwrites; null for a kind that `createValue` does not make.
    std::unique_ptr<JXAValue> get(enValueType kind);
    /// Takes a value back and unlinks it from its substitute, variable, curve and related node. Null is ignored.
    void put(std::unique_ptr<JXAValue> value, JXAnimNode* player);
    /// Frees the values that are not handed out.
    void releaseUnusedObject();

private:
    static constexpr std::size_t kKindCount = static_cast<std::size_t>(enValueType::Mat4) + 1;

    std::array<std::vector<std::unique_ptr<JXAValue>>, kKindCount> spare_;
};

}  // namespace quorrix::JXANIM
