#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/files/Json.h"
#include "scene/values/Attr.h"

namespace quorrix::JXANIM {

class JXAData;
class JXAValue;
class JXAnimNode;

/// One value per skin. A keyframe value bound to the variable takes the value of the current skin.
class JXADataVariable {
public:
    using Values = std::map<std::string, std::unique_ptr<JXAValue>, std::less<>>;

    static constexpr Attr kNoAttribute = static_cast<Attr>(-1);

    explicit JXADataVariable(JXAnimNode* player = nullptr);
    ~JXADataVariable();

    /// In both forms the name stands outside the record.
    static std::unique_ptr<JXADataVariable> createFromData(JXAData& data, JXAnimNode* player);
    void writeToData(JXAData& data) const;
    void fromJson(const JsonValue& object);
    void toJson(JsonValue& object, JsonAllocator& allocator) const;
    /// A copy for `player`, whose values are linked to nothing.
    std::unique_ptr<JXADataVariable> copy(JXAnimNode* player = nullptr) const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The attribute that the values are meant for.
    Attr attributeName() const { return attribute_; }
    void setAttributeName(Attr attribute) { attribute_ = attribute; }

    const Values& values() const { return values_; }
    JXAValue* getValue(std::string_view skin) const;
    void setValue(std::string_view skin, std::unique_ptr<JXAValue> value);
    void removeValue(std::string_view skin);
    /// Whether this very object is one of the values.
    bool isValueExist(const JXAValue* value) const;
    void renameSkin(std::string_view from, std::string_view to);

private:
    JXAnimNode* player_;
    std::string name_;
    Attr attribute_ = kNoAttribute;
    Values values_;
};

}  // namespace quorrix::JXANIM
