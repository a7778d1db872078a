/*
 * Declares the functions that carry attribute values between scene data and engine nodes. An apply
 * function gets an `AttributeChange` with the value and its surroundings, in most cases along with
 * the node to change. A read function goes the other way: it takes an attribute id and fills a
 * `JXAValue` that the caller supplies. Some kinds, such as joints, touch, sound and shaders, can
 * only be applied.
 */
#pragma once

#include "scene/attributes/AttributeChange.h"
#include "scene/values/Attr.h"
#include "scene/values/JXAValue.h"

// The applier and the reader, one function per component kind. `JXAAttribute` picks the function by the attribute's
// kind and checks the class of the node.

namespace quorrix {
// Names are enough here, since the signatures use these classes only by reference. Code that
// defines a function, or passes a derived node to one, has to include the full class.
class ClipNode;
class EditBox;
class GradientLayer;
class JXARichTextNode;
class Label;
class Layer;
class NineSlice;
class Node;
class Sprite;
class Sprite3D;
}  // namespace quorrix

namespace quorrix::JXANIM {

// These belong to the inner namespace. Declared in the outer one, they would name different
// classes that do not match the real nodes.
class JXACameraNode;
class JXAnimNodeContainer;
class JXAParticleSystemContainer;
class JXAScrollView;
class JXASpineContainer;
class JXATileMapContainer;

/// Writes a property into a value of the kind `Value`; a value of another kind stays as it is.
template <typename Value>
void store(JXAValue& value, const typename Value::PayloadType& payload) {
    // The kind cannot be deduced from `payload`, so the caller has to name it as the template
    // argument; the payload then converts to that kind's type.
    if (Value* typed = Value::cast(&value)) typed->set(payload);
}

// NodeAttributes.cpp
void applyNode(Node& node, const AttributeChange& change);
// Nothing is returned, so the result is found only in `value`, whose kind the caller has chosen
// beforehand.
void readNode(const Node& node, Attr id, JXAValue& value);
void applyLayer(Layer& layer, const AttributeChange& change);
void readLayer(const Layer& layer, Attr id, JXAValue& value);
void applyGradient(GradientLayer& layer, const AttributeChange& change);
void readGradient(const GradientLayer& layer, Attr id, JXAValue& value);

// BodyAttributes.cpp and JointAttributes.cpp
void applyBody(Node& node, const AttributeChange& change);
// Starts from the component, unlike the other readers here, which take a node.
void readBody(const JXAComponent* component, Attr id, JXAValue& value);
// Takes no node, so whatever it works on has to be reached through the change's component or
// record. `applyTouch` and `applySound` are built alike.
void applyJoints(const AttributeChange& change);

// EventAttributes.cpp
void applyTouch(const AttributeChange& change);
void applyCallback(Node& node, const AttributeChange& change);
void applySound(const AttributeChange& change);
void applyAction(Node& node, const AttributeChange& change);

// TextAttributes.cpp
void applyLabel(Label& label, const AttributeChange& change);
void readLabel(const Label& label, Attr id, JXAValue& value);
void applyRichText(JXARichTextNode& text, const AttributeChange& change);
void readRichText(const JXARichTextNode& text, Attr id, JXAValue& value);

// ImageAttributes.cpp
void applySprite(Sprite& sprite, const AttributeChange& change);
void readSprite(const Sprite& sprite, Attr id, JXAValue& value);
void applyNineSlice(NineSlice& sprite, const AttributeChange& change);
void readNineSlice(const NineSlice& sprite, Attr id, JXAValue& value);
void applyEditBox(EditBox& box, const AttributeChange& change);
void readEditBox(const EditBox& box, Attr id, JXAValue& value);

// ShaderAttributes.cpp
void applyShader(Node& node, const AttributeChange& change);

// SpaceAttributes.cpp
void applyCamera(JXACameraNode& camera, const AttributeChange& change);
void readCamera(const JXACameraNode& camera, Attr id, JXAValue& value);
// Has no reader beside it, so model attributes travel only towards the node.
void applyModel(Sprite3D& sprite, const AttributeChange& change);

// ContentAttributes.cpp
void applySkeleton(JXASpineContainer& container, const AttributeChange& change);
void readSkeleton(const JXASpineContainer& container, Attr id, JXAValue& value);
void applyTileMap(JXATileMapContainer& container, const AttributeChange& change);
void readTileMap(const JXATileMapContainer& container, Attr id, JXAValue& value);

// NestedSceneAttributes.cpp
void applyNestedScene(JXAnimNodeContainer& container, const AttributeChange& change);
void readNestedScene(const JXAnimNodeContainer& container, Attr id, JXAValue& value);
void applyScrollView(JXAScrollView& view, const AttributeChange& change);

// EffectAttributes.cpp
void applyParticles(JXAParticleSystemContainer& particles, const AttributeChange& change);
void readParticles(const JXAParticleSystemContainer& particles, Attr id, JXAValue& value);
void applyClipping(ClipNode& clip, const AttributeChange& change);

}  // namespace quorrix::JXANIM
