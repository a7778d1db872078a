#pragma once

#include <map>
#include <memory>

#include "engine/files/Json.h"
#include "scene/core/JXAObject.h"
#include "scene/values/Attr.h"

namespace quorrix::JXANIM {

class JXAData;
class JXAValue;
class JXAnimNode;

/// The keyframes of one node record in one animation.
class JXANodeKeyFrames : public JXAObject {
public:
    /// The values of one attribute by frame index.
    using Keys = std::map<int, std::unique_ptr<JXAValue>>;

    explicit JXANodeKeyFrames(JXAnimNode* player);
    ~JXANodeKeyFrames() override;

    static std::unique_ptr<JXANodeKeyFrames> createFromData(JXAData& data, JXAnimNode* player);
    void writeToData(JXAData& data) const;
    /// Appends one object per key to the array.
    void toJson(int nodeId, JsonValue& array, JsonAllocator& allocator) const;
    std::unique_ptr<JXANodeKeyFrames> copy() const;

    /// An attribute may be present without keys.
    const std::map<Attr, Keys>& keys() const { return keys_; }
    bool isEmpty() const { return keyCount() == 0; }
    bool hasAttribute(Attr attr) const { return keys_.contains(attr); }
    bool hasKeys(Attr attr) const;
    void addAttribute(Attr attr);
    /// Removes the attribute with its keys and their entries in the current skin.
    void removeAttribute(Attr attr);

    JXAValue* keyFrame(Attr attr, int frame) const;
    void setKeyFrame(Attr attr, int frame, std::unique_ptr<JXAValue> value);
    /// The same for a key read from a scene file, which the skins of that file may address.
    void addReadKey(Attr attr, int frame, std::unique_ptr<JXAValue> value);
    /// Copies the payload into the key that is there, else stores a copy of `value`.
    void setKeyFrameValue(Attr attr, int frame, const JXAValue& value);
    /// Hands the key back; dropping the result deletes it. Null when there is none.
    std::unique_ptr<JXAValue> removeKeyFrame(Attr attr, int frame);

private:
    size_t keyCount() const;

    JXAnimNode* player_;
    std::map<Attr, Keys> keys_;
};

}  // namespace quorrix::JXANIM
