#pragma once

#include "engine/space/Sprite3D.h"

namespace quorrix::JXANIM {

/// The 3D sprite of a scene. A delegate that supplies such a node itself derives it from this class.
class JXASprite3D : public Sprite3D {};

}  // namespace quorrix::JXANIM
