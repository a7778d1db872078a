#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/files/Json.h"
#include "scene/core/JXAObject.h"

namespace quorrix::JXANIM {

/// One element of an action description: a JSON tree from which engine actions are built. The kinds are in
/// "ActionKinds.h".
class JXAActionData : public JXAObject {
public:
    using Children = std::vector<std::unique_ptr<JXAActionData>>;

    /// Elements nested deeper than this are skipped.
    static constexpr int kMaxDepth = 64;

    JXAActionData() = default;
    ~JXAActionData() override;
    JXAActionData(const JXAActionData&) = delete;
    JXAActionData& operator=(const JXAActionData&) = delete;

    /// A description with its kind's defaults, entered under a free id in `root` or, without one, in itself.
    /// Null when `type` names no kind.
    static std::unique_ptr<JXAActionData> createByType(std::string_view type, JXAActionData* root);
    /// Null unless the text is a JSON object whose "type" names a kind.
    static std::unique_ptr<JXAActionData> actionDataFromJsonStr(std::string_view text);
    static void actionDataToJsonStr(const JXAActionData* data, std::string& text);

    /// An action that does not depend on this description, or null.
    virtual Ptr<Action> createAction() const { return nullptr; }
    /// Keys that are absent or of the wrong type keep their values; children of no known kind are skipped.
    void parseAction(const JsonValue& value, JXAActionData* root);
    void toJson(JsonValue& object, JsonAllocator& allocator) const;

    int id() const { return id_; }
    float duration() const { return duration_; }
    /// These two look at the ids entered in this description, which for the top one are those of the whole tree.
    int getUnusedId() const;
    JXAActionData* dataById(int id) const;

    /// Null for the top description.
    JXAActionData* rootData() const { return rootIds_.expired() ? nullptr : root_; }
    JXAActionData* parent() const { return parent_; }
    const Children& children() const { return children_; }
    JXAActionData* addChild(std::unique_ptr<JXAActionData> child);
    /// Destroys the child; a stranger is left alone.
    void removeChild(const JXAActionData* child);
    void clearChildren() { children_.clear(); }

protected:
    /// A JSON key of a kind's own, and the member that holds it.
    struct Field {
        const char* key;
        std::variant<float*, int*, std::uint8_t*, std::string*> member;
    };
    using Fields = std::vector<Field>;

    virtual Fields ownFields() { return {}; }
    /// The children's actions in order, with null for those that yield none.
    std::vector<Ptr<Action>> createChildActions() const;
    Ptr<Action> createFirstChildAction() const;

private:
    using IdMap = std::map<int, JXAActionData*>;

    struct IdEntry {
        std::weak_ptr<IdMap> map;
        int id;
    };

    void enterIn(JXAActionData& holder);
    void parseChildren(const JsonValue& list, JXAActionData* root);
    int depth() const;

    const char* type_ = "";
    int id_ = -1;
    float duration_ = 0.2f;
    JXAActionData* parent_ = nullptr;
    JXAActionData* root_ = nullptr;
    /// Tells whether the root is still there.
    std::weak_ptr<IdMap> rootIds_;
    std::shared_ptr<IdMap> ids_ = std::make_shared<IdMap>();
    /// Where this description is entered, so that it can leave no stale entry behind.
    std::vector<IdEntry> entries_;
    Children children_;
};

}  // namespace quorrix::JXANIM
