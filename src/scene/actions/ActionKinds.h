/*
 * Defines the kinds of action description: each final struct holds the parameters of one engine
 * action and builds that action in `createAction`. `ownFields` ties JSON keys to members, and
 * `JXAActionData` uses this list both to read and to write them; the members' initial values serve
 * as defaults for absent keys. Kinds with equal parameters share a base struct that leaves
 * `createAction` to its subclasses. Combinations draw their inner actions from child descriptions.
 * A new kind also needs a row in the table of "JXAActionData.cpp" before JSON can name it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/space/Animation3D.h"
#include "scene/actions/JXAActionData.h"

namespace quorrix::JXANIM {

// The keys that several kinds of action description share.

struct Vec2ActionData : JXAActionData {
    Vec2 value{0};

    // The pointers lead into this object, so the list must not outlive it. The same holds for
    // every `ownFields` below.
    Fields ownFields() override { return {{"x", &value.x}, {"y", &value.y}}; }
};

// Shared by rotation and scaling. Each axis starts at 0, also for scaling, so a key left out there
// asks for a factor of 0 on that axis.
struct Vec3ActionData : JXAActionData {
    Vec3 value{0};

    Fields ownFields() override { return {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}}; }
};

// Without the keys "height" and "jumps" the action makes one jump of height 1.
struct JumpActionData : JXAActionData {
    Vec2 value{0};
    float height = 1;
    int jumps = 1;

    Fields ownFields() override { return {{"x", &value.x}, {"y", &value.y}, {"height", &height}, {"jumps", &jumps}}; }
};

// The JSON keeps the end and both control points as six flat keys, while the engine takes them as
// one `path`.
struct BezierActionData : JXAActionData {
    actions::Bezier path;

    Fields ownFields() override {
        return {{"ex", &path.end.x},       {"ey", &path.end.y},       {"c1x", &path.control1.x},
                {"c1y", &path.control1.y}, {"c2x", &path.control2.x}, {"c2y", &path.control2.y}};
    }
};

struct TintActionData : JXAActionData {
    Color3B color;

    Fields ownFields() override { return {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}}; }
};

// Combinations, whose own duration has no effect.

struct JXASpawnActionData final : JXAActionData {
    Ptr<Action> createAction() const override { return actions::spawn(createChildActions()); }
};

struct JXASequenceActionData final : JXAActionData {
    // The order counts here: children go in as they stand in the JSON list or were added by
    // `addChild`.
    Ptr<Action> createAction() const override { return actions::sequence(createChildActions()); }
};

// Only the first child is repeated. Further children are still parsed and written back but do not
// reach the action, so several steps have to be wrapped in one "sequence" child.
struct JXARepeatActionData final : JXAActionData {
    int times = 1;

    Fields ownFields() override { return {{"times", &times}}; }
    Ptr<Action> createAction() const override { return actions::repeat(createFirstChildAction(), times); }
};

// Uses the first child alone, like the counted repeat, but has no key of its own for a number of
// rounds.
struct JXARepeatForeverActionData final : JXAActionData {
    Ptr<Action> createAction() const override { return actions::repeatForever(createFirstChildAction()); }
};

// Place and shape

struct JXAMoveToActionData final : Vec2ActionData {
    Ptr<Action> createAction() const override { return actions::moveTo(duration(), value); }
};

struct JXAMoveByActionData final : Vec2ActionData {
    Ptr<Action> createAction() const override { return actions::moveBy(duration(), value); }
};

struct JXAJumpToActionData final : JumpActionData {
    Ptr<Action> createAction() const override { return actions::jumpTo(duration(), value, height, jumps); }
};

struct JXAJumpByActionData final : JumpActionData {
    Ptr<Action> createAction() const override { return actions::jumpBy(duration(), value, height, jumps); }
};

struct JXABezierToActionData final : BezierActionData {
    Ptr<Action> createAction() const override { return actions::bezierTo(duration(), path); }
};

struct JXABezierByActionData final : BezierActionData {
    Ptr<Action> createAction() const override { return actions::bezierBy(duration(), path); }
};

// JSON calls this kind "rotateto", which differs from the struct's name; the counterpart below is
// "rotateby".
struct JXARotationToActionData final : Vec3ActionData {
    Ptr<Action> createAction() const override { return actions::rotateTo(duration(), value); }
};

struct JXARotationByActionData final : Vec3ActionData {
    Ptr<Action> createAction() const override { return actions::rotateBy(duration(), value); }
};

struct JXAScaleToActionData final : Vec3ActionData {
    Ptr<Action> createAction() const override { return actions::scaleTo(duration(), value); }
};

struct JXAScaleByActionData final : Vec3ActionData {
    Ptr<Action> createAction() const override { return actions::scaleBy(duration(), value); }
};

struct JXASkewToActionData final : Vec2ActionData {
    Ptr<Action> createAction() const override { return actions::skewTo(duration(), value); }
};

struct JXASkewByActionData final : Vec2ActionData {
    Ptr<Action> createAction() const override { return actions::skewBy(duration(), value); }
};

// Looks

struct JXABlinkActionData final : JXAActionData {
    int blinks = 1;

    Fields ownFields() override { return {{"blinks", &blinks}}; }
    Ptr<Action> createAction() const override { return actions::blink(duration(), blinks); }
};

struct JXAFadeToActionData final : JXAActionData {
    // Ranges from 0 to 255. A description without the key fades to 0.
    std::uint8_t opacity = 0;

    Fields ownFields() override { return {{"opacity", &opacity}}; }
    Ptr<Action> createAction() const override { return actions::fadeTo(duration(), opacity); }
};

// Has no keys of its own; the duration that the base class reads is the only parameter.
struct JXAFadeInActionData final : JXAActionData {
    Ptr<Action> createAction() const override { return actions::fadeIn(duration()); }
};

struct JXAFadeOutActionData final : JXAActionData {
    Ptr<Action> createAction() const override { return actions::fadeOut(duration()); }
};

struct JXATintToActionData final : TintActionData {
    Ptr<Action> createAction() const override { return actions::tintTo(duration(), color); }
};

struct JXATintByActionData final : TintActionData {
    Ptr<Action> createAction() const override { return actions::tintBy(duration(), color.r, color.g, color.b); }
};

// Others

struct JXADelayTimeActionData final : JXAActionData {
    Ptr<Action> createAction() const override { return actions::delay(duration()); }
};

// The stretch to play comes from `start` and `end` alone, and the common duration is not passed
// on. A `start` of 2 with an `end` of 3 plays from 2 to 5.
struct JXAAnimate3DActionData final : JXAActionData {
    std::string fileName;
    float start = 0;
    /// How long to play for, despite its name.
    float end = 0;

    Fields ownFields() override { return {{"fname", &fileName}, {"start", &start}, {"end", &end}}; }
    // The file is loaded when the action is built, not while parsing, so a description can be
    // read, changed and written without it.
    Ptr<Action> createAction() const override { return actions::animate3D(loadAnimation3D(fileName), start, end); }
};

}  // namespace quorrix::JXANIM
