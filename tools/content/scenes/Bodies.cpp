/*
 * Reads the outlines of physics bodies and checks that joints connect bodies. An outline becomes a
 * shape number, a count and a run of vertex attributes in the body's values. Joints are checked
 * against a map of the scene's named nodes, so that map has to be complete and the bodies read
 * before.
 */
#include "content/scenes/Bodies.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Text.h"
#include "scene/components/AttributeTable.h"

namespace quorrix::content {
namespace {

// The vertex attributes from first to last must have consecutive ids, as both the limit and the
// place of each point are computed from them.
struct Outline {
    std::string_view name;
    int shape;
    int fewest;
    Attr count;
    Attr first;
    Attr last;
};

constexpr Outline kOutlines[] = {
    {"polygon", 2, 3, Attr::PolygonVertexCount, Attr::PolygonVertexFirst, Attr::PolygonVertexLast},
    {"chain", 3, 2, Attr::ChainVertexCount, Attr::ChainVertexFirst, Attr::ChainVertexLast},
};

bool hasBody(const SceneNode& node) { return node.values.contains(Attr::BodyType); }

}  // namespace

bool readOutline(Values& body, const Source& member) {
    const Outline* outline = std::ranges::find(kOutlines, member.key, &Outline::name);
    if (outline == std::end(kOutlines)) return false;

    const int count = static_cast<int>(member.list().size());
    // Both ends count: ids 40 to 47 would leave room for 8 points.
    const int most = static_cast<int>(outline->last) - static_cast<int>(outline->first) + 1;
    if (count < outline->fewest || count > most) {
        member.fail(concat("a ", outline->name, " has ", outline->fewest, " to ", most, " points"));
    }
    body[Attr::BodyShape] = outline->shape;
    body[outline->count] = count;
    for (int i = 0; const Source& point : member.list()) body[outline->first + i++] = point.pair();
    return true;
}

void checkJoints(const SceneNode& node, const std::map<std::string, const SceneNode*>& named) {
    for (const auto& [type, joints] : node.joints) {
        if (!hasBody(node)) node.source.fail("a node with joints needs a body");
        for (const Values& joint : joints) {
            // Each joint type has its own id for otherBody. A joint without one is treated like an
            // unknown name and fails below.
            const auto name = joint.find(JXANIM::findAttribute(type, "otherBody")->id);
            const auto other = name == joint.end() ? named.end() : named.find(std::get<std::string>(name->second));
            if (other == named.end() || other->second == &node || !hasBody(*other->second)) {
                node.source.fail("a joint's otherBody names another node with a body");
            }
        }
    }
}

}  // namespace quorrix::content
