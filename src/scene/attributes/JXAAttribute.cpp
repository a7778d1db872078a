/*
 * Routes attribute values to the functions that apply them to engine nodes, and routes reads the
 * opposite way. Both directions take the component type from the attribute's id and switch on it.
 * On the way in, the arguments are bundled into one AttributeChange, which is all that the group
 * functions see besides the node. Groups that work on any node, or on the record alone, are called
 * directly. The others go through a checked cast first, so a mismatched node is skipped silently.
 * Nothing is kept between calls.
 */
#include "scene/attributes/JXAAttribute.h"

#include "engine/display/ClipNode.h"
#include "engine/display/ColorLayer.h"
#include "engine/display/EditBox.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Sprite.h"
#include "engine/space/Sprite3D.h"
#include "engine/text/Label.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/components/AttributeTable.h"
#include "scene/widgets/JXACameraNode.h"
#include "scene/widgets/JXARichTextNode.h"
#include "scene/widgets/containers/JXAParticleSystemContainer.h"
#include "scene/widgets/containers/JXASpineContainer.h"
#include "scene/widgets/containers/JXATileMapContainer.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"
#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix::JXANIM {
namespace {

/// Calls `function` if the node is of the class that it takes.
template <typename Target, typename... Parameters, typename... Arguments>
void callChecked(void (*function)(Target&, Parameters...), Node* node, Arguments&... arguments) {
    // `Target` is deduced from the function's first parameter, so a new group needs no cast of its
    // own: passing applySprite makes this test for a Sprite. Objects of derived classes pass as
    // well. The arguments are taken as lvalue references, which lets the read functions write into
    // the caller's value.
    if (auto* target = dynamic_cast<Target*>(node)) function(*target, arguments...);
}

}  // namespace

void JXAAttribute::updateAttributeToNode(Node* node, Attr id, const JXAValue* value, JXAComponent* component,
                                         bool reload, JXANodeData* record) {
    // Checked once here, because the group functions take references.
    if (!node || !value) return;
    const AttributeChange change{id, *value, component, record, reload};
    // The type follows from the id alone. It says nothing about the node, whose class callChecked
    // tests separately.
    switch (componentTypeOf(id)) {
    case enComponentType::Node: return applyNode(*node, change);
    case enComponentType::Body: return applyBody(*node, change);
    case enComponentType::MotorJoint:
    case enComponentType::DistanceJoint:
    case enComponentType::RevoluteJoint:
    case enComponentType::FrictionJoint:
    // Joints connect the bodies of two records, so the node is not passed on. applyJoints finds
    // out the kind again from the id.
    case enComponentType::PrismaticJoint: return applyJoints(change);
    case enComponentType::TouchEvent: return applyTouch(change);
    case enComponentType::Callback: return applyCallback(*node, change);
    case enComponentType::Sound: return applySound(change);
    case enComponentType::Actions: return applyAction(*node, change);
    case enComponentType::Shader: return applyShader(*node, change);
    // From here on each group is tied to one engine class. A new group must take that class as its
    // first parameter and the change as its second.
    case enComponentType::Label: return callChecked(applyLabel, node, change);
    case enComponentType::Sprite: return callChecked(applySprite, node, change);
    case enComponentType::AnimNode: return callChecked(applyNestedScene, node, change);
    case enComponentType::Scale9Sprite: return callChecked(applyNineSlice, node, change);
    case enComponentType::Layer: return callChecked(applyLayer, node, change);
    case enComponentType::ColorLayer: return callChecked(applyGradient, node, change);
    case enComponentType::Camera: return callChecked(applyCamera, node, change);
    case enComponentType::Sprite3D: return callChecked(applyModel, node, change);
    case enComponentType::Spine: return callChecked(applySkeleton, node, change);
    case enComponentType::TileMap: return callChecked(applyTileMap, node, change);
    case enComponentType::ParticleSystem: return callChecked(applyParticles, node, change);
    case enComponentType::ClippingNode: return callChecked(applyClipping, node, change);
    case enComponentType::EditBox: return callChecked(applyEditBox, node, change);
    case enComponentType::ScrollView: return callChecked(applyScrollView, node, change);
    case enComponentType::RichText: return callChecked(applyRichText, node, change);
    default: return;
    }
}

void JXAAttribute::updateAttributeFromNode(Node* node, Attr id, JXAValue* value, const JXAComponent* component) {
    if (!node || !value) return;
    // Types that are missing here can only be written: the joints, touches, callbacks, sounds,
    // actions, shaders, 3D sprites, clipping nodes and scroll views. Reading one of their
    // attributes leaves the value untouched.
    switch (componentTypeOf(id)) {
    case enComponentType::Node: return readNode(*node, id, *value);
    // The physics body hangs on the component's record, not on the node, hence the different
    // argument.
    case enComponentType::Body: return readBody(component, id, *value);
    // The value is passed by reference through callChecked, so the read function fills the
    // caller's own object.
    case enComponentType::Label: return callChecked(readLabel, node, id, *value);
    case enComponentType::Sprite: return callChecked(readSprite, node, id, *value);
    case enComponentType::AnimNode: return callChecked(readNestedScene, node, id, *value);
    case enComponentType::Scale9Sprite: return callChecked(readNineSlice, node, id, *value);
    case enComponentType::Layer: return callChecked(readLayer, node, id, *value);
    case enComponentType::ColorLayer: return callChecked(readGradient, node, id, *value);
    case enComponentType::Camera: return callChecked(readCamera, node, id, *value);
    case enComponentType::Spine: return callChecked(readSkeleton, node, id, *value);
    case enComponentType::TileMap: return callChecked(readTileMap, node, id, *value);
    case enComponentType::ParticleSystem: return callChecked(readParticles, node, id, *value);
    case enComponentType::EditBox: return callChecked(readEditBox, node, id, *value);
    case enComponentType::RichText: return callChecked(readRichText, node, id, *value);
    default: return;
    }
}

}  // namespace quorrix::JXANIM
