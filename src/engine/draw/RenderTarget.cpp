/*
 * Lets a texture be drawn into by giving it a framebuffer with a stencil. The texture is made at
 * once, the framebuffer only by the first bind that finds a surface; later binds reuse it.
 */
#include "engine/draw/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/draw/Surface.h"

namespace quorrix {

RenderTarget::RenderTarget(PixelSize size) : texture_(make<Texture>(size, Texture::Format::Color)) {}

RenderTarget::~RenderTarget() {
    // A target that was never bound owns no GL objects.
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

PixelRect RenderTarget::area() const { return {0, 0, texture_->pixelSize().width, texture_->pixelSize().height}; }

bool RenderTarget::bind() {
    if (framebuffer_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    } else if (Surface::require()) {
        create();
    }
    return complete_;
}

void RenderTarget::create() {
    const PixelSize size = texture_->pixelSize();
    glGenFramebuffers(1, &framebuffer_);
    // The attachment calls below act on whatever framebuffer is bound, so this has to come first.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->bind(), 0);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    // The framebuffer is kept even when incomplete, so later binds return false without building
    // it or logging again.
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete_) log::error("cannot draw into a texture of ", size.width, " x ", size.height, " pixels");
}

}  // namespace quorrix
