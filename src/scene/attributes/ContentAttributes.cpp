// The attributes of skeletons and tile maps.

#include <string>
#include <string_view>

#include "engine/base/Text.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/components/JXAComponent.h"
#include "scene/widgets/containers/JXASpineContainer.h"
#include "scene/widgets/containers/JXATileMapContainer.h"

namespace quorrix::JXANIM {
namespace {

constexpr std::string_view kSkeletonEnding = ".json";
constexpr std::string_view kAtlasEnding = ".atlas";

void applySkeletonFile(JXASpineContainer& container, const AttributeChange& change) {
    const std::string& file = change.value.stringValue();
    // The component is needed because a derived atlas name is written back to it. A name with
    // another ending is ignored altogether.
    if (!change.component || !file.ends_with(kSkeletonEnding)) return;
    container.setJson(file);
    // An atlas that the component names itself takes precedence over the derived one. It reaches
    // the container through its own attribute.
    if (!change.member(Attr::SkeletonAtlas).stringValue().empty()) return;

    // "hero.json" loses its five-character ending and becomes "hero.atlas".
    const std::string atlas = concat(file.substr(0, file.size() - kSkeletonEnding.size()), kAtlasEnding);
    // Stored in the component as well, so that its attribute agrees with what the container was
    // given.
    change.component->setValue(Attr::SkeletonAtlas, JXAString(atlas));
    container.setAtlas(atlas);
}

// Serves three attributes. Whichever of them changes, loop, play and the names are all read afresh
// from the component, so the order in which they arrive does not matter to the final state.
void applySkeletonPlayback(JXASpineContainer& container, const AttributeChange& change) {
    if (!change.component) return;
    // Set before the names are handed over, since playAnimations is not told about looping.
    container.setLoop(change.member(Attr::SkeletonLoop).boolValue());
    const std::string& names = change.member(Attr::SkeletonAnimations).stringValue();
    if (!change.member(Attr::SkeletonPlay).boolValue()) {
        container.stopAnimations();
    } else if (!names.empty()) {
        // With play on but no names, the container is neither started nor stopped.
        container.playAnimations(names);
    }
}

}  // namespace

void applySkeleton(JXASpineContainer& container, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::SkeletonFile: applySkeletonFile(container, change); break;
    case Attr::SkeletonAtlas: container.setAtlas(value.stringValue()); break;
    case Attr::SkeletonShowBones: container.setShowBones(value.boolValue()); break;
    case Attr::SkeletonSpeed: container.setTimeScale(value.floatValue()); break;
    case Attr::SkeletonSkin: container.setSkin(value.stringValue()); break;
    case Attr::SkeletonAnimations:
    case Attr::SkeletonPlay:
    case Attr::SkeletonLoop: applySkeletonPlayback(container, change); break;
    case Attr::SkeletonBlendSrc:
    case Attr::SkeletonBlendDst:
        // A change of either half sets both. Without a complete pair the container keeps its
        // blending.
        if (const auto blend = change.blendPair(Attr::SkeletonBlendSrc, Attr::SkeletonBlendDst)) {
            container.setBlendFunc(*blend);
        }
        break;
    default: break;
    }
}

// The animation names, play and loop have no case here, so reading them leaves the value as it
// was.
void readSkeleton(const JXASpineContainer& container, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::SkeletonFile: store<JXAString>(value, container.getJson()); break;
    case Attr::SkeletonAtlas: store<JXAString>(value, container.getAtlas()); break;
    case Attr::SkeletonShowBones: store<JXABool>(value, container.isShowBones()); break;
    case Attr::SkeletonSpeed: store<JXAFloat>(value, container.getTimeScale()); break;
    case Attr::SkeletonSkin: store<JXAString>(value, container.getSkin()); break;
    case Attr::SkeletonBlendSrc: store<JXAInt>(value, container.getBlendFunc().source); break;
    case Attr::SkeletonBlendDst: store<JXAInt>(value, container.getBlendFunc().destination); break;
    default: break;
    }
}

// Tile maps have a single attribute, their file, so neither this method nor readTileMap looks at
// the id.
void applyTileMap(JXATileMapContainer& container, const AttributeChange& change) {
    container.setFile(change.value.stringValue());
}

void readTileMap(const JXATileMapContainer& container, Attr, JXAValue& value) {
    store<JXAString>(value, container.getFile());
}

}  // namespace quorrix::JXANIM
