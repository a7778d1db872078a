/*
 * Translates between component kinds and their JSON keys. Both directions scan the same table, so
 * a row added there serves reading and writing of names alike and the two cannot drift apart.
 */
#include "scene/components/ComponentType.h"

namespace quorrix::JXANIM {
namespace {

struct TypeName {
    enComponentType type;
    const char* name;
};

// None and Group have no row, which is why neither can be named in a JSON scene. Keys and kinds
// must each stay unique, since a scan stops at the first match. A key need not resemble its
// enumerator: Scale9Sprite is 9sprite.
constexpr TypeName kTypeNames[] = {
    {enComponentType::Layout, "layout"},
    {enComponentType::Animation, "animation"},
    {enComponentType::Node, "node"},
    {enComponentType::Label, "label"},
    {enComponentType::Sprite, "sprite"},
    {enComponentType::Shader, "shader"},
    {enComponentType::AnimNode, "animnode"},
    {enComponentType::TouchEvent, "touchevent"},
    {enComponentType::Scale9Sprite, "9sprite"},
    {enComponentType::Layer, "layer"},
    {enComponentType::ColorLayer, "colorlayer"},
    {enComponentType::Camera, "camera"},
    {enComponentType::Sprite3D, "sprite3d"},
    {enComponentType::Spine, "spine"},
    {enComponentType::ParticleSystem, "particle"},
    {enComponentType::Callback, "callback"},
    {enComponentType::Sound, "sound"},
    {enComponentType::Body, "b2body"},
    {enComponentType::MotorJoint, "b2motorjoint"},
    {enComponentType::DistanceJoint, "b2distancejoint"},
    {enComponentType::RevoluteJoint, "b2revolutejoint"},
    {enComponentType::FrictionJoint, "b2frictionjoint"},
    {enComponentType::PrismaticJoint, "b2prismaticjoint"},
    {enComponentType::Actions, "actions"},
    {enComponentType::ClippingNode, "clippingnode"},
    {enComponentType::EditBox, "editbox"},
    {enComponentType::ScrollView, "scrollview"},
    {enComponentType::TileMap, "tilemap"},
    {enComponentType::RichText, "richtext"},
};

}  // namespace

// The result points to a string literal, so it stays valid and must not be freed.
const char* componentTypeName(enComponentType type) {
    for (const TypeName& row : kTypeNames) {
        if (row.type == type) return row.name;
    }
    return nullptr;
}

enComponentType componentTypeNamed(std::string_view name) {
    for (const TypeName& row : kTypeNames) {
        // Compares the characters, not the pointers, and is case-sensitive.
        if (row.name == name) return row.type;
    }
    return enComponentType::None;
}

}  // namespace quorrix::JXANIM
