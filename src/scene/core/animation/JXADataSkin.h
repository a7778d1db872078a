#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/files/Json.h"

namespace quorrix::JXANIM {

class JXAData;
class JXAValue;
class JXAnimNode;

/// A prepared variant of a scene: values that stand in for chosen keyframe values while the skin is current.
class JXADataSkin {
public:
    /// By the id of the keyframe value, which stays harmless when that keyframe is deleted.
    using Substitutes = std::map<int, std::unique_ptr<JXAValue>>;

    explicit JXADataSkin(JXAnimNode* player);
    ~JXADataSkin();

    /// Both readers drop an entry that names no keyframe value of the file.
    static std::unique_ptr<JXADataSkin> createFromData(JXAData& data, JXAnimNode* player);
    void fromJson(const JsonValue& entries);
    void writeToData(JXAData& data) const;
    std::unique_ptr<JXADataSkin> copy() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const Substitutes& substitutes() const { return substitutes_; }
    JXAValue* keyFrame(const JXAValue& keyValue) const;
    void setKeyFrame(const JXAValue& keyValue, std::unique_ptr<JXAValue> substitute);
    void setKeyFrame(int keyValueId, std::unique_ptr<JXAValue> substitute);
    void removeKeyFrame(const JXAValue& keyValue);

private:
    void addReadEntry(int keyValueId, std::unique_ptr<JXAValue> substitute);
    void remove(int keyValueId);

    JXAnimNode* player_;
    std::string name_;
    Substitutes substitutes_;
};

}  // namespace quorrix::JXANIM
