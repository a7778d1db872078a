#pragma once

#include <string>

#include "content/scenes/Scene.h"

namespace quorrix::content {

/// The scene in the binary form.
std::string writeScene(const Scene& scene);

}  // namespace quorrix::content
