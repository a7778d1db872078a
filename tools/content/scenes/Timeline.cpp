/*
 * Reads the animations and skins that stand on nodes, then fills in what playback depends on.
 * Tracks and skin values go to the node they change, while lengths, loops and skin names gather in
 * the scene. readTimeline needs the finished tree, because entries may name other nodes.
 * completeTimeline runs after it, and its steps feed one another: fill colours are copied, then
 * nodes get values of their own, and then keys are made from those values.
 */
#include "content/scenes/Timeline.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "content/scenes/Attributes.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

// With t as the share of the way, "in" works out to t squared, a quarter at the midpoint, and
// "out" to three quarters there. "back" overshoots to about 1.09 at the midpoint before it settles
// at 1. "step" stays at 0 for the whole way, so the value holds until the next key.
constexpr Ease kEases[] = {
    {"in", 0, 1 / 3.f}, {"out", 2 / 3.f, 1}, {"smooth", 0, 1}, {"back", 1.57f, 1}, {"step", 0, 0, 0},
};
constexpr std::string_view kLike = "like ";
constexpr float kLongestAnimation = 3600;

int frameAt(const Source& seconds) {
    // The limit also bounds the frame number, at 3600 * 60 = 216000.
    if (seconds.number() < 0 || seconds.number() > kLongestAnimation) seconds.fail("this time is out of range");
    // Rounds to the nearest frame: 0.26 seconds is 15.6 and becomes frame 16.
    return int(std::lround(seconds.number() * kFramesPerSecond));
}

class TimelineReader {
public:
    TimelineReader(Scene& scene, SceneLibrary& library) : scene_(scene), library_(library) {
        // Of nodes with the same name the last one wins. Nodes without a name share the empty key,
        // which nodeNamed refuses.
        forEachNode(scene.root, [&](SceneNode& node) { named_[node.name] = &node; });
    }

    void readAnimation(const Source& source, SceneNode& owner) {
        // Animations of the same name on different nodes are one animation, so this may find an
        // entry that already has a length.
        Animation& animation = scene_.animations[source.key];
        for (const Source& member : source.members()) {
            if (member.key == "loop") {
                animation.loops = member.boolean();
            } else if (member.key == "length") {
                // A length can only extend the animation; keys that lie later still count.
                animation.lastFrame = std::max(animation.lastFrame, frameAt(member));
            } else {
                const Target target = targetOf(member, owner);
                const Track track = readTrack(member, target);
                // Relies on readTrack never returning an empty track.
                animation.lastFrame = std::max(animation.lastFrame, track.rbegin()->first);
                if (!target.node.tracks[source.key].emplace(target.attribute.id, track).second) {
                    member.fail("another track of this animation sets the same attribute");
                }
            }
        }
    }

    void readSkin(const Source& source, SceneNode& owner) {
        scene_.skins.insert(source.key);
        for (const Source& member : source.members()) {
            const auto [node, attribute] = targetOf(member, owner);
            if (!node.skins[attribute.id].emplace(source.key, attribute.read({member, node, library_})).second) {
                member.fail("another entry of this skin sets the same attribute");
            }
        }
    }

private:
    struct Target {
        SceneNode& node;
        Attribute attribute;
    };

    SceneNode& nodeNamed(const std::string& name, const Source& where) const {
        if (name.empty() || !named_.contains(name)) where.fail(concat("unknown node '", name, "'"));
        return *named_.at(name);
    }

    /// From "node.attribute", or "attribute" for the node that it stands on.
    Target targetOf(const Source& member, SceneNode& owner) const {
        // The first dot separates the two: "arm.position" is the attribute "position" of the node
        // "arm".
        const size_t dot = member.key.find('.');
        if (dot == std::string::npos) return {owner, attributeNamed(member.key, owner, member)};
        SceneNode& node = nodeNamed(member.key.substr(0, dot), member);
        return {node, attributeNamed(member.key.substr(dot + 1), node, member)};
    }

    Key readKey(const Source& value, const Target& target) const {
        if (!value.scalar.starts_with(kLike)) return {target.attribute.read({value, target.node, library_})};
        // The payload is a stand-by of the attribute's default, since the named node supplies the
        // value during play.
        return {.payload = defaultOf(target.attribute.id),
                .like = &nodeNamed(value.scalar.substr(kLike.size()), value)};
    }

    Track readTrack(const Source& source, const Target& target) const {
        // A plain value instead of a map is a track with a single key at frame 0.
        if (!source.isMap()) return {{0, readKey(source, target)}};
        if (source.items.empty()) source.fail("a track needs a key");
        Track track;
        for (const Source& entry : source.items) {
            Key key = readKey(entry, target);
            std::string time = entry.key;
            // A trailing letter means that an ease follows the time: "0.5 smooth" splits at its
            // last space into the time "0.5" and the ease "smooth".
            if (!time.empty() && std::isalpha(static_cast<unsigned char>(time.back()))) {
                const size_t space = time.rfind(' ');
                key.ease = &rowNamed(kEases, time.substr(space + 1), entry);
                time = time.substr(0, space);
            }
            // Different times can meet after rounding: 0.5 and 0.505 seconds both fall on frame
            // 30.
            if (!track.emplace(frameAt(entry.withText(time)), key).second) {
                entry.fail("another key of this track falls on the same frame");
            }
        }
        return track;
    }

    Scene& scene_;
    SceneLibrary& library_;
    std::map<std::string, SceneNode*> named_;
};

/// A fill without `fill_end` is flat, and must stay so when its colour changes.
void keepFillFlat(SceneNode& node) {
    if (node.type != enNodeType::ColorLayer || node.source.find("fill_end")) return;
    const auto copyStartToEnd = [](auto& byAttribute) {
        const auto start = byAttribute.find(Attr::GradientStart);
        // An end colour that is already animated or skinned is left as it is.
        if (start != byAttribute.end()) byAttribute.emplace(Attr::GradientEnd, start->second);
    };
    for (auto& [animation, tracks] : node.tracks) copyStartToEnd(tracks);
    copyStartToEnd(node.skins);
}

/// An animation starts from the scene's value of what it changes, which the player keeps only beside a value of the
/// node's own.
void giveOwnValues(SceneNode& node) {
    for (const auto& [animation, tracks] : node.tracks) {
        // Values the node already has are kept; the default fills in for the rest.
        for (const auto& [id, track] : tracks) node.values.try_emplace(id, defaultOf(id));
    }
    for (const auto& [id, bySkin] : node.skins) node.values.try_emplace(id, defaultOf(id));
}

/// A skin replaces keys only, so every animation needs a key for each attribute that a skin changes.
void giveSkinsKeys(SceneNode& node, const Scene& scene) {
    for (const auto& [id, bySkin] : node.skins) {
        for (const auto& [name, animation] : scene.animations) {
            // An attribute that the animation already has a track for keeps it, and the skin does
            // not reach it there. Reading the node's value with at() relies on giveOwnValues
            // having run.
            node.tracks[name].try_emplace(id, Track{{0, {.payload = node.values.at(id), .followsSkin = true}}});
        }
    }
}

/// A player without any key is never updated, and so would never report the end of an animation.
void giveAnyKey(Scene& scene) {
    bool hasKey = false;
    // Skins count as keys, because giveSkinsKeys will turn them into some.
    forEachNode(scene.root, [&](const SceneNode& node) { hasKey |= !node.tracks.empty() || !node.skins.empty(); });
    // The key repeats the root's present value, so it changes nothing that can be seen.
    if (!hasKey) scene.root.tracks[kDefault][Attr::SkewX][0] = {scene.root.get<float>(Attr::SkewX)};
}

}  // namespace

void readTimeline(Scene& scene, SceneLibrary& library) {
    // Indexes the names of the whole tree up front, so an entry can refer to a node that comes
    // later in the source.
    TimelineReader reader(scene, library);
    forEachNode(scene.root, [&](SceneNode& node) {
        if (const Source* animations = node.source.find("animations")) {
            for (const Source& animation : animations->members()) reader.readAnimation(animation, node);
        }
        if (const Source* skins = node.source.find("skins")) {
            for (const Source& skin : skins->members()) reader.readSkin(skin, node);
        }
    });
}

void completeTimeline(Scene& scene) {
    // Tested before the default animation is added, so a scene that declares no animation gets no
    // key from this step.
    if (!scene.animations.empty()) giveAnyKey(scene);
    // Has to precede the loop, since giveSkinsKeys gives keys to the animations listed at that
    // moment.
    scene.animations.try_emplace(kDefault);
    scene.skins.insert(kDefault);
    forEachNode(scene.root, [&](SceneNode& node) {
        // Comes first because the end colours it adds need an own value and skin keys like any
        // other attribute.
        keepFillFlat(node);
        giveOwnValues(node);
        giveSkinsKeys(node, scene);
    });
}

}  // namespace quorrix::content
