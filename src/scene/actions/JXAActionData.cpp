/*
 * Turns JSON text into a tree of action descriptions and back, and collects the engine actions of
 * child elements. `actionDataFromJsonStr` creates the top element, then `parseAction` fills an
 * element and recurses through `parseChildren`; `toJson` walks the same tree for writing. An
 * element made under a root is entered by id in the root's map of raw pointers. Destructors
 * withdraw these entries through weak pointers, so a root and an element made for it may be
 * destroyed in either order.
 */
#include "scene/actions/JXAActionData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "scene/actions/ActionKinds.h"

namespace quorrix::JXANIM {
namespace {

struct Kind {
    const char* type;
    std::unique_ptr<JXAActionData> (*create)();
};

// Gives each kind a plain function of the same signature, so that the constant table can hold a
// pointer to it.
template <typename Data>
std::unique_ptr<JXAActionData> create() {
    return std::make_unique<Data>();
}

// Names are compared exactly, in lower case. A type without a row here makes `createByType` answer
// null, and its element is skipped with everything below it.
constexpr Kind kKinds[] = {
    {"spawn", create<JXASpawnActionData>},         {"sequence", create<JXASequenceActionData>},
    {"repeat", create<JXARepeatActionData>},       {"repeatforever", create<JXARepeatForeverActionData>},
    {"moveto", create<JXAMoveToActionData>},       {"moveby", create<JXAMoveByActionData>},
    {"rotateto", create<JXARotationToActionData>}, {"rotateby", create<JXARotationByActionData>},
    {"scaleto", create<JXAScaleToActionData>},     {"scaleby", create<JXAScaleByActionData>},
    {"skewto", create<JXASkewToActionData>},       {"skewby", create<JXASkewByActionData>},
    {"jumpto", create<JXAJumpToActionData>},       {"jumpby", create<JXAJumpByActionData>},
    {"bezierto", create<JXABezierToActionData>},   {"bezierby", create<JXABezierByActionData>},
    {"blink", create<JXABlinkActionData>},         {"fadeto", create<JXAFadeToActionData>},
    {"fadein", create<JXAFadeInActionData>},       {"fadeout", create<JXAFadeOutActionData>},
    {"tintto", create<JXATintToActionData>},       {"tintby", create<JXATintByActionData>},
    {"delaytime", create<JXADelayTimeActionData>}, {"animate3d", create<JXAAnimate3DActionData>},
};

void read(const JsonValue& value, float& member) {
    // Converting a double beyond the range of float is undefined, so 1e300 is first brought down
    // to the largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (const auto number = json::asNumber(value))
        member = static_cast<float>(std::clamp(*number, -kLargest, kLargest));
}

void read(const JsonValue& value, int& member) { member = json::asInt(value).value_or(member); }

void read(const JsonValue& value, std::uint8_t& member) {
    member = static_cast<std::uint8_t>(json::asInt(value).value_or(member));
}

void read(const JsonValue& value, std::string& member) {
    if (const auto text = json::asText(value)) member = *text;
}

// The allocator goes unused, but it lets the visitor in `toJson` call both overloads in the same
// way.
template <typename Number>
JsonValue written(Number number, JsonAllocator&) {
    return JsonValue(number);
}

JsonValue written(const std::string& text, JsonAllocator& allocator) { return json::makeText(text, allocator); }

}  // namespace

JXAActionData::~JXAActionData() {
    for (const IdEntry& entry : entries_) {
        const auto map = entry.map.lock();
        if (!map) continue;
        // Another description may have taken over the id since, so the entry goes only if it still
        // points here.
        if (const auto found = map->find(entry.id); found != map->end() && found->second == this) map->erase(found);
    }
}

std::unique_ptr<JXAActionData> JXAActionData::createByType(std::string_view type, JXAActionData* root) {
    const auto kind = std::ranges::find_if(kKinds, [type](const Kind& row) { return row.type == type; });
    if (kind == std::end(kKinds)) return nullptr;

    auto data = kind->create();
    // Points to the table's literal, which lasts as long as the program, whereas `type` may view
    // text that soon disappears.
    data->type_ = kind->type;
    data->root_ = root;
    if (root) data->rootIds_ = root->ids_;
    JXAActionData& holder = root ? *root : *data;
    data->id_ = holder.getUnusedId();
    data->enterIn(holder);
    return data;
}

std::unique_ptr<JXAActionData> JXAActionData::actionDataFromJsonStr(std::string_view text) {
    JsonDocument document;
    if (!json::parse(text, document)) return nullptr;
    auto top = createByType(json::textAt(document, "type").value_or(""), nullptr);
    // The top element acts as its own root, so the ids of all its descendants land in its map.
    if (top) top->parseAction(document, top.get());
    return top;
}

void JXAActionData::actionDataToJsonStr(const JXAActionData* data, std::string& text) {
    // A null description leaves `text` as it was.
    if (!data) return;
    JsonDocument document(rapidjson::kObjectType);
    data->toJson(document, document.GetAllocator());
    text = json::print(document);
}

void JXAActionData::parseAction(const JsonValue& value, JXAActionData* root) {
    for (const Field& field : ownFields()) {
        std::visit([&](auto* member) { read(json::member(value, field.key), *member); }, field.member);
    }
    if (const auto id = json::intAt(value, "id")) {
        // The id from `createByType` stays entered too. If the top first gets 1 and its JSON says
        // 5, `dataById` finds it under both, and its first child starts out with 2.
        id_ = *id;
        if (root) enterIn(*root);
    }
    read(json::member(value, "duration"), duration_);
    // The top has depth 1, so elements at depth 64 are still read but their children are not. This
    // also bounds the recursion.
    if (depth() < kMaxDepth) parseChildren(json::member(value, "children"), root);
}

void JXAActionData::parseChildren(const JsonValue& list, JXAActionData* root) {
    for (const JsonValue& element : json::elements(list)) {
        // The child is attached before it is parsed, because `depth()` counts through `parent_`,
        // which `addChild` sets.
        if (JXAActionData* child = addChild(createByType(json::textAt(element, "type").value_or(""), root))) {
            child->parseAction(element, root);
        }
    }
}

void JXAActionData::toJson(JsonValue& object, JsonAllocator& allocator) const {
    if (!object.IsObject()) object.SetObject();
    // The fields are only read here; one list serves both directions so that they cannot drift apart.
    for (const Field& field : const_cast<JXAActionData*>(this)->ownFields()) {
        std::visit([&](auto* member) { json::add(object, field.key, written(*member, allocator), allocator); },
                   field.member);
    }
    json::add(object, "type", json::makeText(type_, allocator), allocator);
    json::add(object, "id", JsonValue(id_), allocator);
    json::add(object, "duration", JsonValue(duration_), allocator);
    if (children_.empty()) return;

    JsonValue list(rapidjson::kArrayType);
    for (const auto& child : children_) {
        JsonValue element(rapidjson::kObjectType);
        child->toJson(element, allocator);
        // RapidJSON moves `element` into the list and leaves it null, so each child needs a fresh
        // one.
        list.PushBack(element, allocator);
    }
    json::add(object, "children", std::move(list), allocator);
}

int JXAActionData::getUnusedId() const {
    // The map is sorted, so the walk ends at the first gap: ids 1, 2 and 4 give 3, and a map
    // without 1 gives 1.
    int id = 1;
    for (auto entry = ids_->find(id); entry != ids_->end() && entry->first == id; ++entry) ++id;
    return id;
}

JXAActionData* JXAActionData::dataById(int id) const {
    const auto entry = ids_->find(id);
    return entry == ids_->end() ? nullptr : entry->second;
}

// An id that is already taken passes to this description, and `dataById` no longer finds the
// earlier holder under it.
void JXAActionData::enterIn(JXAActionData& holder) {
    (*holder.ids_)[id_] = this;
    entries_.push_back({holder.ids_, id_});
}

// Takes ownership. The returned pointer stays valid while the list grows, since only the owning
// pointers move, and ends with the child's removal.
JXAActionData* JXAActionData::addChild(std::unique_ptr<JXAActionData> child) {
    if (!child) return nullptr;
    child->parent_ = this;
    return children_.emplace_back(std::move(child)).get();
}

void JXAActionData::removeChild(const JXAActionData* child) {
    std::erase_if(children_, [child](const auto& candidate) { return candidate.get() == child; });
}

int JXAActionData::depth() const { return parent_ ? parent_->depth() + 1 : 1; }

std::vector<Ptr<Action>> JXAActionData::createChildActions() const {
    std::vector<Ptr<Action>> actions;
    for (const auto& child : children_) actions.push_back(child->createAction());
    return actions;
}

Ptr<Action> JXAActionData::createFirstChildAction() const {
    return children_.empty() ? Ptr<Action>() : children_.front()->createAction();
}

}  // namespace quorrix::JXANIM
