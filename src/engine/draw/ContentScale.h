#pragma once

namespace quorrix {

/// How many pixels of an image make one point. Textures keep the scale that they were created under.
float contentScale();
void setContentScale(float scale);

}  // namespace quorrix
