#pragma once

namespace quorrix {
namespace JXANIM {
class JXAnimNode;
}

namespace falling {

/// Makes the scene's "playfield" as large as the window allows. The scene's cards stand beside it, or in a row above it
/// where that leaves it more room.
void fitPlayfield(JXANIM::JXAnimNode& scene);

}  // namespace falling
}  // namespace quorrix
