// The attributes of cameras and 3D sprites.

#include "engine/space/Sprite3D.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/widgets/JXACameraNode.h"

namespace quorrix::JXANIM {
namespace {

// Applies attributes to cameras and 3D sprites, and reads those of cameras back. Most camera
// attributes are fields of one Settings object, which applyCamera writes and readCamera reads. The
// screen is the exception: it is named in the value and looked up among the nodes of the player,
// so it needs a player and has no case in readCamera.
void applyScreen(JXACameraNode& camera, const AttributeChange& change) {
    if (!change.player()) return;
    const JXANodeData* screen = change.player()->getNodeDataByName(change.value.stringValue());
    // A name that no node bears clears the screen, whereas a change without a player leaves the
    // present one in place.
    camera.setScreen(screen ? screen->node() : nullptr);
}

}  // namespace

void applyCamera(JXACameraNode& camera, const AttributeChange& change) {
    // This must stay a reference: the cases below write straight into the camera's own settings,
    // and a copy would lose them.
    JXACameraNode::Settings& settings = camera.settings();
    const JXAValue& value = change.value;
    switch (change.id) {
    // The number is cast without a check, so the stored numbers must match the values of the
    // enumerators in Kind.
    case Attr::CameraType: settings.kind = static_cast<JXACameraNode::Kind>(value.intValue()); break;
    case Attr::CameraFieldOfView: settings.fieldOfView = value.floatValue(); break;
    case Attr::CameraZoomX: settings.zoomX = value.floatValue(); break;
    case Attr::CameraZoomY: settings.zoomY = value.floatValue(); break;
    case Attr::CameraNear: settings.nearPlane = value.floatValue(); break;
    case Attr::CameraFar: settings.farPlane = value.floatValue(); break;
    case Attr::CameraLookAt: settings.lookAtOffset = value.vec3Value(); break;
    case Attr::CameraUp: settings.up = value.vec3Value(); break;
    case Attr::CameraEyeZ: settings.eyeZ = value.floatValue(); break;
    case Attr::CameraScreen: applyScreen(camera, change); break;
    default: break;
    }
}

// Each field goes back under the type applyCamera takes it in, with the kind turned into its
// number again.
void readCamera(const JXACameraNode& camera, Attr id, JXAValue& value) {
    const JXACameraNode::Settings& settings = camera.settings();
    switch (id) {
    case Attr::CameraType: store<JXAInt>(value, static_cast<int>(settings.kind)); break;
    case Attr::CameraFieldOfView: store<JXAFloat>(value, settings.fieldOfView); break;
    case Attr::CameraZoomX: store<JXAFloat>(value, settings.zoomX); break;
    case Attr::CameraZoomY: store<JXAFloat>(value, settings.zoomY); break;
    case Attr::CameraNear: store<JXAFloat>(value, settings.nearPlane); break;
    case Attr::CameraFar: store<JXAFloat>(value, settings.farPlane); break;
    case Attr::CameraLookAt: store<JXAVec3>(value, settings.lookAtOffset); break;
    case Attr::CameraUp: store<JXAVec3>(value, settings.up); break;
    case Attr::CameraEyeZ: store<JXAFloat>(value, settings.eyeZ); break;
    default: break;
    }
}

// An empty file name is ignored for both model and texture, so clearing either attribute keeps
// what the sprite shows.
void applyModel(Sprite3D& sprite, const AttributeChange& change) {
    const std::string& file = change.value.stringValue();
    switch (change.id) {
    case Attr::ModelFile:
        if (!file.empty()) sprite.initWithFile(file);
        break;
    case Attr::ModelTexture:
        if (!file.empty()) sprite.setTexture(file);
        break;
    case Attr::ModelBlendSrc:
    case Attr::ModelBlendDst:
        // Source and destination are set together whichever of them changed, and only when
        // blendPair yields a pair.
        if (const auto blend = change.blendPair(Attr::ModelBlendSrc, Attr::ModelBlendDst)) sprite.setBlend(*blend);
        break;
    default: break;
    }
}

}  // namespace quorrix::JXANIM
