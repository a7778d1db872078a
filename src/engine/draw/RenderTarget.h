#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// A texture, with a stencil buffer, that a pass can draw into. Unlike an image it holds its bottom row first.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Texture* texture() const { return texture_.get(); }
    PixelRect area() const;

    /// Directs GL's drawing here, opening an offscreen surface if none is open; false when GL cannot do it.
    bool bind();

private:
    void create();

    Ptr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
    bool complete_ = false;
};

}  // namespace quorrix
