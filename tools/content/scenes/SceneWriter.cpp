/*
 * Turns a finished scene into one byte string. The constructor flattens the tree and gathers the
 * eases before anything is written, because node ids and curve numbers are positions in those two
 * lists. The header, tree, curves, variables, animations and skins then follow in a fixed order,
 * with counts ahead of the entries they cover. Keys refer to nodes by id, to curves by number and
 * to skin variables by name, so both ends of a reference must derive it in the same way.
 */
#include "content/scenes/SceneWriter.h"

#include <algorithm>

#include "content/scenes/Shaders.h"
#include "engine/base/Text.h"
#include "scene/components/AttributeTable.h"
#include "scene/core/JXAData.h"

namespace quorrix::content {
namespace {

constexpr int kMagic = 0x4A58452E;
constexpr int kVersion = 2;
constexpr int kPixelsPerMeter = 32;
/// Makes line heights and spacings count in points.
constexpr int kPixelRate = 1;
constexpr Vec2 kGravity{0, -10};
constexpr int kNone = -1;
/// The references below this one are the built-in curves.
constexpr int kFirstOwnCurve = 2;

/// What a value record holds besides its payload.
struct Links {
    // The defaults describe a plain value: no curve, no related node and no variable.
    int curve = kNone;
    int relatedNode = kNone;
    std::string variable;
    bool keepsOrigin = false;
};

/// Uniforms and most vertices of a chain have no row in the scene library's table: the payload tells their type.
JXANIM::enValueType valueTypeOf(Attr id, const Payload& payload) {
    using enum JXANIM::enValueType;
    // Indexed by the payload's alternative, so the order must be that of Payload: a Vec3 is
    // alternative 6 and finds the seventh entry. The assertion below catches a missing entry but
    // not a swapped one.
    constexpr JXANIM::enValueType kByAlternative[] = {Float, Int,  Bool,    String,  Rect, Size,
                                                      Vec3,  Vec2, Color4B, Color3B, Vec4};
    static_assert(std::size(kByAlternative) == std::variant_size_v<Payload>);
    const JXANIM::AttributeInfo* info = JXANIM::findAttribute(id);
    // The table goes first, since an attribute's declared type may say more than the C++ type that
    // holds its payload.
    return info ? info->valueType() : kByAlternative[payload.index()];
}

class Writer {
public:
    // Keeps pointers into the scene, which therefore must outlive the writer and stay unchanged
    // while it works.
    explicit Writer(const Scene& scene) : scene_(scene) {
        forEachNode(scene.root, [&](const SceneNode& node) { nodes_.push_back(&node); });
        for (const SceneNode* node : nodes_) collectEases(*node);
    }

    std::string write() {
        writeHeader();
        writeNode(scene_.root, kNone);
        writeCurves();
        writeVariables();
        writeAnimations();
        writeSkins();
        return std::string(data_.text());
    }

private:
    template <class T>
    static int indexIn(const std::vector<T>& all, T one) {
        // Gives the size of the list for something that is not in it, so callers must ask only for
        // what the constructor collected.
        return static_cast<int>(std::ranges::find(all, one) - all.begin());
    }

    // Ids count from 1 in source order: the root is 1, its first child 2, and that child's first
    // child 3.
    int idOf(const SceneNode& node) const { return indexIn(nodes_, &node) + 1; }
    // The node id keeps the same attribute on two nodes apart. writeVariables and writeKeys both
    // take the name from here, which is what joins a key to its variable.
    std::string variableOf(const SceneNode& node, Attr id) const { return concat(idOf(node), ":", id); }

    void collectEases(const SceneNode& node) {
        for (const auto& [animation, tracks] : node.tracks) {
            for (const auto& [id, track] : tracks) {
                for (const auto& [frame, key] : track) {
                    // Eases are compared by address, so keys that share a row of the ease table
                    // share one curve.
                    if (key.ease && std::ranges::count(eases_, key.ease) == 0) eases_.push_back(key.ease);
                }
            }
        }
    }

    void writeHeader() {
        data_.writeInt(kMagic);
        data_.writeInt(kVersion);
        data_.writeString(kDefault);  // animation
        data_.writeString(kDefault);  // skin
        data_.writeInt(kPixelsPerMeter);
        data_.writeVec2(kGravity);
        data_.writeInt(false);  // physics debug drawing
        // The root's content size doubles as the size of the whole scene, and falls back to the
        // attribute's default.
        data_.writeSize(scene_.root.get<Size>(Attr::ContentSize));
        data_.writeInt(kPixelRate);
    }

    void writePayload(float value) { data_.writeDouble(value); }
    // Takes bool as well, which promotes to int in preference to converting to float. The value
    // type written earlier in the record still tells the two apart.
    void writePayload(int value) { data_.writeInt(value); }
    void writePayload(const std::string& value) { data_.writeString(value); }
    void writePayload(Rect value) { data_.writeRect(value); }
    void writePayload(Size value) { data_.writeSize(value); }
    void writePayload(Vec3 value) { data_.writeVec3(value); }
    void writePayload(Vec2 value) { data_.writeVec2(value); }
    void writePayload(Vec4 value) { data_.writeVec4(value); }
    void writePayload(Color4B value) { data_.writeColor4B(value); }
    void writePayload(Color3B value) { data_.writeColor3B(value); }

    void writeValue(Attr id, const Payload& payload, const Links& links = {}) {
        data_.writeInt(static_cast<int>(valueTypeOf(id, payload)));
        // Numbers run from 1 through the whole scene, across components, variables and keys, so no
        // two value records share one.
        data_.writeInt(++lastValueId_);
        data_.writeInt(links.curve);
        data_.writeInt(links.relatedNode);
        data_.writeString("");
        data_.writeString(links.variable);
        data_.writeInt(links.keepsOrigin);
        // Attributes that are not uniforms get -1 here.
        data_.writeInt(uniformLocationOf(id).value_or(kNone));
        std::visit([this](const auto& value) { writePayload(value); }, payload);
    }

    void writeComponent(const SceneNode& node, enComponentType type, const Values& values) {
        data_.writeInt(static_cast<int>(type));
        data_.writeCount(values.size());
        for (const auto& [id, payload] : values) {
            data_.writeInt(static_cast<int>(id));
            // Set where a key of the scene's own changes the attribute. Keys that merely follow a
            // skin do not count.
            writeValue(id, payload, {.keepsOrigin = node.isAnimated(id)});
        }
    }

    void writeJoints(const SceneNode& node, enComponentType type, const std::vector<Values>& joints) {
        // A component without values of its own opens the group. The joints come after their
        // count, and each has the same shape: a component and then a count, which is zero.
        writeComponent(node, type, {});
        data_.writeCount(joints.size());
        for (const Values& joint : joints) {
            writeComponent(node, type, joint);
            data_.writeCount(0);
        }
    }

    void writeComponents(const SceneNode& node) {
        // Both components are present even if the node sets nothing in them. When the node's
        // component is Node itself, the map keeps a single entry.
        std::map<enComponentType, Values> components{{enComponentType::Node, {}}, {node.component, {}}};
        // Values are stored by attribute alone, so they are sorted here into the components that
        // own them.
        for (const auto& [id, payload] : node.values) components[JXANIM::componentTypeOf(id)][id] = payload;
        // Counted before the extraction below takes Node out of the map; afterwards the count
        // would be one short.
        data_.writeCount(components.size() + node.joints.size());

        // Components are applied in this order, and the node's own would undo the size that a picture or a text sets.
        writeComponent(node, enComponentType::Node, components.extract(enComponentType::Node).mapped());
        // The rest go out in the order of their enum values, as the map keeps them.
        for (const auto& [type, values] : components) writeComponent(node, type, values);
        for (const auto& [type, joints] : node.joints) writeJoints(node, type, joints);
    }

    void writeNode(const SceneNode& node, int parentId) {
        data_.writeInt(static_cast<int>(node.type));
        data_.writeString(node.name);
        data_.writeInt(parentId);
        data_.writeInt(idOf(node));
        writeComponents(node);
        data_.writeCount(node.children.size());
        // Children follow their parent directly and recursively, in the same order that gave them
        // their ids.
        for (const SceneNode& child : node.children) writeNode(child, idOf(node));
    }

    void writeCurves() {
        data_.writeCount(eases_.size());
        for (const Ease* ease : eases_) {
            // The first ease gets number 2 and the next 3. writeKeys computes the same sum, so the
            // two must change together.
            data_.writeInt(kFirstOwnCurve + indexIn(eases_, ease));
            data_.writeCount(1);
            // Inner points at one and two thirds make time run evenly along the curve, which
            // leaves the shape to the heights in the next line.
            data_.writeVec4({0, 1 / 3.f, 2 / 3.f, 1});
            data_.writeVec4({0, ease->first, ease->second, ease->end});
            data_.writeDouble(1);  // the segment's share of the curve
        }
    }

    /// One variable for each attribute that skins change: it holds each value once, however many animations there are.
    void writeVariables() {
        size_t count = 0;
        // The count stands before the entries, so a separate pass over the nodes has to find it.
        for (const SceneNode* node : nodes_) count += node->skins.size();
        data_.writeCount(count);
        for (const SceneNode* node : nodes_) {
            for (const auto& [id, bySkin] : node->skins) {
                data_.writeString(variableOf(*node, id));
                data_.writeInt(static_cast<int>(id));
                data_.writeCount(bySkin.size());
                for (const auto& [skin, payload] : bySkin) {
                    data_.writeString(skin);
                    // Skin values carry no links; the curve and the variable's name belong to the
                    // key that refers here.
                    writeValue(id, payload);
                }
            }
        }
    }

    void writeKeys(const SceneNode& node, const std::map<Attr, Track>& tracks) {
        size_t count = 0;
        // The keys of the node's tracks form one flat list, so their number is the sum over the
        // tracks: tracks of 2 and 3 keys give 5.
        for (const auto& [id, track] : tracks) count += track.size();
        data_.writeCount(count);
        for (const auto& [id, track] : tracks) {
            for (const auto& [frame, key] : track) {
                data_.writeInt(static_cast<int>(id));
                data_.writeInt(frame);
                // The payload is written even when a related node or a variable is to supply the
                // value, so the record keeps its shape and type.
                writeValue(id, key.payload,
                           {.curve = key.ease ? kFirstOwnCurve + indexIn(eases_, key.ease) : kNone,
                            .relatedNode = key.like ? idOf(*key.like) : kNone,
                            .variable = key.followsSkin ? variableOf(node, id) : ""});
            }
        }
    }

    void writeAnimation(const std::string& name, const Animation& animation) {
        data_.writeInt(kFramesPerSecond);
        // Frames count from 0, so an animation whose last frame is 60 holds 61 frames.
        data_.writeInt(animation.lastFrame + 1);
        data_.writeInt(animation.loops);
        data_.writeString(name);
        // The count and the loop below share this test; if they disagreed, the count would no
        // longer match the entries that follow.
        const auto takesPart = [&](const SceneNode* node) { return node->tracks.contains(name); };
        data_.writeCount(std::ranges::count_if(nodes_, takesPart));
        for (const SceneNode* node : nodes_) {
            if (!takesPart(node)) continue;
            data_.writeInt(idOf(*node));
            writeKeys(*node, node->tracks.at(name));
        }
    }

    void writeAnimations() {
        data_.writeCount(scene_.animations.size());
        for (const auto& [name, animation] : scene_.animations) {
            // The name is written here as the key, and again by writeAnimation as part of the
            // animation.
            data_.writeString(name);
            writeAnimation(name, animation);
        }
    }

    void writeSkins() {
        data_.writeCount(scene_.skins.size());
        for (const std::string& name : scene_.skins) {
            data_.writeString(name);  // its key
            data_.writeString(name);
            data_.writeCount(0);  // the variables hold its values
        }
    }

    const Scene& scene_;
    std::vector<const SceneNode*> nodes_;
    std::vector<const Ease*> eases_;
    JXANIM::JXAData data_;
    int lastValueId_ = 0;
};

}  // namespace

std::string writeScene(const Scene& scene) { return Writer(scene).write(); }

}  // namespace quorrix::content
