#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/pass/Batcher.h"

/// The renderer's dealings with GL. No state is assumed to last from one call to the next.
namespace quorrix::painter {

/// Does nothing when the view's target cannot be drawn to.
void paint(const View& view, std::optional<Color4B> background, const Batcher& batcher);
/// Transparent when the view's target cannot be read.
Image read(const View& view);

}  // namespace quorrix::painter
