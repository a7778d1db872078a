/*
 * Turns a draft of nodes, animations and skins into the two stored forms of a scene, binary and
 * JSON. Both begin with Numbered, which flattens the node tree into a list of records and gives
 * each value an id, so one draft yields the same ids in either form. The binary form is then
 * written field by field in a fixed order, while the JSON form is put together from nested pieces
 * of text. Loading a draft registers its binary form with JXACreator and creates the node from
 * that entry.
 */
#include "support/SceneDraft.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/base/Text.h"
#include "scene/components/AttributeTable.h"
#include "scene/core/JXACoder.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAData.h"

namespace quorrix::test {
namespace {

using namespace JXANIM;
using Payload = SceneDraft::Payload;

// Stands for no parent in a record and no uniform location in a value.
constexpr int kNone = -1;
constexpr int kVersion = 2;
constexpr int kFps = 60;
constexpr const char* kDefaultSkin = "default";

/// The stored kind of each alternative of `Payload`.
constexpr std::array kKinds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Indexed by the number of the node type: 3 gives "sprite". The lookup uses at(), which throws for
// a number past the last index, 16.
constexpr std::array kNodeTypeNames{
    "",         "node",  "label",    "sprite",       "animnode", "9sprite",    "layer",   "colorlayer", "camera",
    "sprite3d", "spine", "particle", "clippingnode", "editbox",  "scrollview", "tilemap", "richtext"};

// The draft with its ids given out, as both forms need it.

struct Value {
    // Unique within the scene and counted from 1; skins refer to the values of keyframes by it.
    int id;
    Payload payload;
    int uniformLocation;
};
using Values = std::vector<std::pair<Attr, Value>>;
struct Record {
    enNodeType type;
    std::string name;
    int parent;
    int childCount;
    std::map<enComponentType, Values> components;
};
struct Keyframe {
    Attr id;
    int frame;
    Value value;
};
struct Timeline {
    SceneDraft::Animation animation;
    std::map<int, std::vector<Keyframe>> keysByRecord;
};

// Value ids follow the order of the walk: two fields on the root get 1 and 2, a child's field gets
// 3, the first key 4 and its substitute 5.
class Numbered {
public:
    explicit Numbered(const SceneDraft& draft) {
        // The root becomes record 0. The nodes must be in place before the timelines, which look
        // them up by name.
        addRecord({enNodeType::Node, "root", draft.rootFields, draft.nodes}, kNone);
        for (const auto& animation : draft.animations) addTimeline(animation);
    }

    std::string currentAnimation() const { return timelines.empty() ? "" : timelines.front().animation.name; }

    /// Parents first; a record's id is its index.
    std::vector<Record> records;
    std::vector<Timeline> timelines;
    /// Per skin: the id of a key's value, and its substitute.
    std::map<std::string, std::vector<std::pair<int, Value>>> skins{{kDefaultSkin, {}}};

private:
    Value number(const Payload& payload, int uniformLocation = kNone) {
        return {++lastValueId_, payload, uniformLocation};
    }

    void addRecord(const SceneDraft::Item& item, int parent) {
        const int id = static_cast<int>(records.size());
        auto& record = records.emplace_back(Record{item.type, item.name, parent, int(item.children.size()), {}});
        // Makes the node component exist even when no field belongs to it.
        record.components[enComponentType::Node];
        for (const auto& field : item.fields) {
            record.components[componentTypeOf(field.id)].emplace_back(field.id,
                                                                      number(field.value, field.uniformLocation));
        }
        // Adding children can move the vector's storage and leave `record` dangling, so the fields
        // are finished first and the parent is passed on by id.
        for (const auto& child : item.children) addRecord(child, id);
    }

    void addTimeline(const SceneDraft::Animation& animation) {
        auto& timeline = timelines.emplace_back(Timeline{animation, {}});
        for (const auto& key : animation.keys) {
            // Of several nodes with the same name, the first in depth-first order is taken; "root"
            // means the root itself.
            const auto record = std::ranges::find(records, key.node, &Record::name);
            const Value value = number(key.value);
            timeline.keysByRecord[int(record - records.begin())].push_back({key.id, key.frame, value});
            // A skin comes into being with its first substitute, except the default one, which
            // exists from the start and may stay empty.
            for (const auto& [skin, substitute] : key.skins) skins[skin].emplace_back(value.id, number(substitute));
        }
    }

    int lastValueId_ = 0;
};

/// Components are applied in the order of the file, and the others build on the node component.
auto inFileOrder(const Record& record) {
    std::vector<std::pair<enComponentType, Values>> components(record.components.begin(), record.components.end());
    // The map sorts by type number; the node component moves to the front and the others keep that
    // order.
    std::ranges::stable_partition(components, [](const auto& entry) { return entry.first == enComponentType::Node; });
    return components;
}

std::vector<Values> splitIntoJoints(const Values& values) {
    std::vector<Values> joints(1);
    for (const auto& entry : values) {
        // An attribute that the current joint already has opens the next one: A, B, A, B becomes
        // two joints of A and B, while A, A, B becomes A alone and then A and B.
        if (std::ranges::count(joints.back(), entry.first, &Values::value_type::first) > 0) joints.emplace_back();
        joints.back().push_back(entry);
    }
    return joints;
}

// The binary form

void write(JXAData& data, float value) { data.writeDouble(value); }
void write(JXAData& data, int value) { data.writeInt(value); }
void write(JXAData& data, const std::string& value) { data.writeString(value); }
void write(JXAData& data, const Rect& value) { data.writeRect(value); }
void write(JXAData& data, Size value) { data.writeSize(value); }
void write(JXAData& data, Vec3 value) { data.writeVec3(value); }
void write(JXAData& data, Vec2 value) { data.writeVec2(value); }
void write(JXAData& data, Vec4 value) { data.writeVec4(value); }
void write(JXAData& data, Color4B value) { data.writeColor4B(value); }
void write(JXAData& data, Color3B value) { data.writeColor3B(value); }

void writeValue(JXAData& data, const Value& value) {
    // The kind follows from the position of the alternative in `Payload`, the second being kind 2,
    // so reordering that variant changes what is stored.
    for (const int field : {kKinds[value.payload.index()], value.id, kNone, kNone}) data.writeInt(field);
    data.writeString("");
    data.writeString("");
    for (const int field : {0, value.uniformLocation}) data.writeInt(field);
    // The type held picks the write() overload, so a new alternative of `Payload` needs one here
    // and a componentsOf() for the JSON form.
    std::visit([&data](const auto& payload) { write(data, payload); }, value.payload);
}

void writeComponent(JXAData& data, enComponentType type, const Values& values) {
    data.writeInt(static_cast<int>(type));
    data.writeCount(values.size());
    for (const auto& [attribute, value] : values) {
        data.writeInt(static_cast<int>(attribute));
        writeValue(data, value);
    }
}

void writeJoints(JXAData& data, enComponentType type, const std::vector<Values>& joints) {
    // A joint component begins with an empty one of its type; the joints follow as a counted list.
    writeComponent(data, type, {});
    data.writeCount(joints.size());
    for (const Values& joint : joints) {
        writeComponent(data, type, joint);
        // Each joint has the layout of the outer component, where the number of nested ones comes
        // last, and it has none of its own.
        data.writeCount(0);
    }
}

void writeRecord(JXAData& data, const Record& record, int id) {
    data.writeInt(static_cast<int>(record.type));
    data.writeString(record.name);
    data.writeInt(record.parent);
    data.writeInt(id);
    data.writeCount(record.components.size());
    for (const auto& [type, values] : inFileOrder(record)) {
        if (isJoint(type)) {
            writeJoints(data, type, splitIntoJoints(values));
        } else {
            writeComponent(data, type, values);
        }
    }
    // No total of records is written, so the child counts tell where the tree ends: a root with 2
    // children that have 0 each ends after three records.
    data.writeInt(record.childCount);
}

void writeTimeline(JXAData& data, const Timeline& timeline) {
    const auto& animation = timeline.animation;
    data.writeString(animation.name);
    for (const int field : {kFps, animation.length, int(animation.loop)}) data.writeInt(field);
    data.writeString(animation.name);
    data.writeCount(timeline.keysByRecord.size());
    for (const auto& [record, keys] : timeline.keysByRecord) {
        data.writeInt(record);
        data.writeCount(keys.size());
        for (const auto& key : keys) {
            data.writeInt(static_cast<int>(key.id));
            data.writeInt(key.frame);
            writeValue(data, key.value);
        }
    }
}

// The JSON form

template <typename Items, typename Format>
std::string joined(const Items& items, Format format) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + format(item);
    return text;
}

template <typename... Numbers>
std::string listOf(Numbers... numbers) {
    return joined(std::array{toText(numbers)...}, [](const std::string& number) { return number; });
}

std::string componentsOf(float value) { return listOf(value); }
std::string componentsOf(int value) { return listOf(value); }
std::string componentsOf(const std::string& value) { return concat('"', JXACoder::stringToASCII(value), '"'); }
std::string componentsOf(const Rect& r) { return listOf(r.origin.x, r.origin.y, r.size.width, r.size.height); }
std::string componentsOf(Size size) { return listOf(size.width, size.height); }
std::string componentsOf(Vec3 v) { return listOf(v.x, v.y, v.z); }
std::string componentsOf(Vec2 v) { return listOf(v.x, v.y); }
std::string componentsOf(Vec4 v) { return listOf(v.x, v.y, v.z, v.w); }
std::string componentsOf(Color4B c) { return listOf(c.r, c.g, c.b, c.a); }
std::string componentsOf(Color3B c) { return listOf(c.r, c.g, c.b); }

std::string jsonOf(const Value& value) {
    auto components = std::visit([](const auto& payload) { return componentsOf(payload); }, value.payload);
    // The location joins the payload's own list, and only when set: 3 and 4 with location 7 become
    // 3, 4, 7. The binary form stores it in a field of its own, set or not.
    if (value.uniformLocation != kNone) components += concat(',', value.uniformLocation);
    return fill(R"({"t":%d,"id":%d,"v":[%s]})", kKinds[value.payload.index()], value.id, components);
}

std::string objectOf(const Values& values) {
    // The attribute is the key within the object, so a joint's repeated attributes have to be
    // split into several objects first.
    const auto member = [](const auto& entry) { return fill(R"("%d":%s)", entry.first, jsonOf(entry.second)); };
    return concat('{', joined(values, member), '}');
}

std::string jsonOf(const Record& record, int id) {
    const auto components = joined(inFileOrder(record), [](const auto& component) {
        const auto& [type, values] = component;
        // Joint components become an array with one object per joint, the others a single object.
        return concat('"', componentTypeName(type), R"(":)",
                      isJoint(type) ? concat('[', joined(splitIntoJoints(values), objectOf), ']') : objectOf(values));
    });
    return fill(R"({"type":"%s","name":"%s","id":%d,"pid":%d,"components":{%s}})",
                kNodeTypeNames.at(static_cast<std::size_t>(record.type)), record.name, id, record.parent, components);
}

std::string jsonOf(const Timeline& timeline) {
    // The keys of all records go into one flat list, each naming its record as "nid", where the
    // binary form groups them by record.
    const auto keys = joined(timeline.keysByRecord, [](const auto& entry) {
        return joined(entry.second, [&entry](const Keyframe& key) {
            return fill(R"({"nid":%d,"attr":%d,"idx":%d,"val":%s})", entry.first, key.id, key.frame, jsonOf(key.value));
        });
    });
    const auto& animation = timeline.animation;
    return fill(R"("%s":{"fps":%d,"timelen":%d,"loop":%s,"keys":[%s]})", animation.name, kFps, animation.length,
                animation.loop ? "true" : "false", keys);
}

}  // namespace

std::string SceneDraft::toBinary() const {
    constexpr std::string_view kMagic = ".EXJ";
    constexpr int kPixelsPerMeter = 32;
    const Numbered scene(*this);
    JXAData data;
    data.writeData(kMagic.data(), kMagic.size());
    data.writeInt(kVersion);
    data.writeString(scene.currentAnimation());
    data.writeString(kDefaultSkin);
    data.writeInt(kPixelsPerMeter);
    data.writeVec2({0, -10});
    data.writeInt(false);
    data.writeSize({});
    data.writeInt(pixelRate);

    // Records are written in the order of their indices, so the running number equals the index
    // that parents and timelines refer to.
    int id = 0;
    for (const Record& record : scene.records) writeRecord(data, record, id++);
    data.writeCount(0);  // Curves
    data.writeCount(0);  // Variables
    data.writeCount(scene.timelines.size());
    for (const Timeline& timeline : scene.timelines) writeTimeline(data, timeline);
    data.writeCount(scene.skins.size());
    for (const auto& [name, substitutes] : scene.skins) {
        data.writeString(name);
        data.writeString(name);
        data.writeCount(substitutes.size());
        // Each pair ties the id of a keyframe's value to the value that replaces it under this
        // skin.
        for (const auto& [key, substitute] : substitutes) {
            data.writeInt(key);
            writeValue(data, substitute);
        }
    }
    return std::string(data.text());
}

std::string SceneDraft::toJson() const {
    const Numbered scene(*this);
    int id = 0;
    // The records are formatted in order, so the counter gives each its index, as in the binary
    // form.
    const auto records = joined(scene.records, [&id](const Record& record) { return jsonOf(record, id++); });
    const auto timelines = joined(scene.timelines, [](const Timeline& timeline) { return jsonOf(timeline); });
    const auto skins = joined(scene.skins, [](const auto& skin) {
        const auto element = [](const auto& e) { return fill(R"({"id":%d,"val":%s})", e.first, jsonOf(e.second)); };
        return fill(R"("%s":[%s])", skin.first, joined(skin.second, element));
    });
    return fill(R"({"version":%d,"pixelrate":%d,"nodes":[%s],"animations":{%s},"skins":{%s},)"
                R"("current_anim":"%s","current_skin":"%s"})",
                kVersion, pixelRate, records, timelines, skins, scene.currentAnimation(), kDefaultSkin);
}

void SceneDraft::install(const std::string& name) const { JXACreator::getInstance()->addDataEntry(name, toBinary()); }

Ptr<JXAnimNode> SceneDraft::load(JXAnimNodeDelegate* delegate) const {
    static int count = 0;
    // A fresh name for each load, draft1.jxe, draft2.jxe and so on, keeps a draft from sharing an
    // entry with one loaded earlier in the same process.
    const std::string name = concat("draft", ++count, ".jxe");
    install(name);
    return JXACreator::getInstance()->createAnimNode(name, delegate);
}

}  // namespace quorrix::test
