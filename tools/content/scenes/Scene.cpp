/*
 * Supplies the values attributes start from, and answers or changes one attribute across a node's
 * own value, keys and skins.
 */
#include "content/scenes/Scene.h"

#include <algorithm>

#include "scene/components/AttributeTable.h"

namespace quorrix::content {

Payload defaultOf(Attr id) {
    const JXANIM::AttributeInfo* info = JXANIM::findAttribute(id);
    return info ? std::visit([](const auto& initial) { return Payload(initial); }, info->initial) : 0.f;
}

bool SceneNode::isAnimated(Attr id) const {
    return std::ranges::any_of(tracks, [id](const auto& animation) {
        // The first key speaks for its track, since keys that follow a skin stand alone in theirs.
        // A track must not be empty here.
        const auto track = animation.second.find(id);
        return track != animation.second.end() && !track->second.begin()->second.followsSkin;
    });
}

void SceneNode::adjust(Attr id, const std::function<void(Vec3&)>& change) {
    // An attribute the node does not give gets its default first, so the change still applies to
    // it.
    change(std::get<Vec3>(values.try_emplace(id, defaultOf(id)).first->second));
    for (auto& [animation, byAttribute] : tracks) {
        if (!byAttribute.contains(id)) continue;
        for (auto& [frame, key] : byAttribute.at(id)) change(std::get<Vec3>(key.payload));
    }
    if (!skins.contains(id)) return;
    for (auto& [skin, payload] : skins.at(id)) change(std::get<Vec3>(payload));
}

}  // namespace quorrix::content
