/*
 * Draws the batches of a pass with GL, and reads a target back. paint binds the target, clears it,
 * points the attributes at the batcher's vertices and then sets program, texture, blend, scissor
 * and stencil anew for every batch before its draw call. Colours in the target are premultiplied
 * and its rows start at the bottom, so read turns the rows over and divides by alpha.
 */
#include "engine/draw/pass/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Surface.h"
#include "engine/draw/shader/ShaderState.h"

namespace quorrix::painter {
namespace {

constexpr std::string_view kVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = a_position;
    v_uv = a_uv;
    v_color = a_color;
})";

// Half precision would be too coarse for a sheet's coordinates, and is slower in software.
constexpr std::string_view kFragmentHeader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;
varying vec4 v_color;
)";

// The order must match that of kFillColors, which is indexed by these values.
enum Fill : std::size_t { kPlain, kTextured, kCoverage, kFillCount };

// The vertex colour is premultiplied, so coverage scales its four channels alike.
constexpr std::array<std::string_view, kFillCount> kFillColors{
    "v_color",
    "v_color * texture2D(u_texture, v_uv)",
    "v_color * texture2D(u_texture, v_uv).a",
};

Fill fillOf(const Texture* texture) {
    if (!texture) return kPlain;
    return texture->format() == Texture::Format::Color ? kTextured : kCoverage;
}

/// Each is compiled when it is first needed, which keeps the launch short.
ShaderProgram* builtInProgram(Fill fill, bool testsAlpha) {
    static Immortal<std::array<std::array<std::unique_ptr<ShaderProgram>, 2>, kFillCount>> programs;
    // A failed build leaves the slot empty, so the next batch that needs the program tries again.
    std::unique_ptr<ShaderProgram>& program = (*programs)[fill][testsAlpha];
    if (!program) {
        // A discarded pixel leaves the stencil as it was, which is how the transparent parts of a
        // mask stay out of its shape.
        const std::string fragmentShader =
            concat(kFragmentHeader, "void main() { gl_FragColor = ", kFillColors[fill],
                   testsAlpha ? "; if (gl_FragColor.a <= u_threshold) discard" : "", "; }");
        std::string messages;
        program = ShaderProgram::build(kVertexShader, fragmentShader, messages);
        if (!program) log::error("cannot build a built-in shader: ", messages);
    }
    return program.get();
}

bool bindTarget(const View& view) {
    // Without a target the view is the window's framebuffer, 0, which needs a current surface.
    if (view.target) return view.target->bind();
    if (!Surface::current()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void clear(std::optional<Color4B> background, bool usesStencil) {
    GLbitfield buffers = usesStencil ? GL_STENCIL_BUFFER_BIT : 0;
    if (background) {
        const Color4F color = toFloats(*background);
        // Premultiplied like the rest of the target: white at half alpha clears to about 0.5 in
        // all four channels.
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // glClear obeys both the scissor test and the colour mask, and the last batch of an earlier
    // pass may have left either set.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (buffers) glClear(buffers);
}

void pointAt(const ClipVertex& first) {
    // These are addresses in the program's own memory, so the vertices must stay where they are
    // until the last draw call, and no array buffer may be bound. The stride is a whole vertex,
    // since the three attributes are interleaved.
    glVertexAttribPointer(ShaderProgram::kPosition, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(ShaderProgram::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    // Normalized, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    for (const GLuint attribute : {ShaderProgram::kPosition, ShaderProgram::kUv, ShaderProgram::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
}

/// Returns `on`.
bool setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
    return on;
}

void applyBlend(Blend blend) {
    if (!setEnabled(GL_BLEND, blend != kBlendReplace)) return;
    glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
}

void applyScissor(const PixelRect& scissor, const PixelRect& viewport) {
    // A scissor that is the whole viewport needs no test.
    if (!setEnabled(GL_SCISSOR_TEST, scissor != PixelRect{0, 0, viewport.width, viewport.height})) return;
    // GL counts from the framebuffer's corner, the scissor from the viewport's: 20 in a viewport
    // at 100 becomes 120.
    glScissor(viewport.x + scissor.x, viewport.y + scissor.y, scissor.width, scissor.height);
}

void applyStencil(const StencilState& stencil) {
    const bool paints = stencil.effect == StencilState::Effect::Paint;
    // Masks write to the stencil alone.
    glColorMask(paints, paints, paints, paints);
    if (!setEnabled(GL_STENCIL_TEST, stencil != StencilState{})) return;
    const GLenum change = stencil.effect == StencilState::Effect::Raise ? GL_INCR : GL_DECR;
    // Testing for the exact level makes overlapping triangles of a mask count once: at level 2 the
    // first raises a pixel to 3, and the second finds 3 and leaves it.
    glStencilFunc(GL_EQUAL, stencil.level, ~GLuint{0});
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

bool applyMaterial(const Material& material, float alphaThreshold) {
    // A threshold of 1 means no test at all, so that pixels of any alpha count.
    const bool testsAlpha = alphaThreshold < 1;
    const ShaderState* own = material.shader;
    const ShaderProgram* program = own ? &own->program() : builtInProgram(fillOf(material.texture), testsAlpha);
    if (!program) return false;
    own ? own->use() : program->use();
    // glUniform1f writes to the program in use, so this has to follow use().
    if (testsAlpha) glUniform1f(program->uniformLocation("u_threshold"), alphaThreshold);
    if (material.texture) material.texture->bind();
    applyBlend(material.blend);
    return true;
}

void flipRows(Image& image) {
    const std::ptrdiff_t stride = image.width() * Image::kBytesPerPixel;
    std::uint8_t* top = image.bytes().data();
    std::uint8_t* bottom = top + (image.height() - 1) * stride;
    // The two rows move towards each other, and the middle row of an odd height stays in place.
    for (; top < bottom; top += stride, bottom -= stride) std::swap_ranges(top, top + stride, bottom);
}

void undoPremultiplication(Image& image) {
    std::uint8_t* const end = image.bytes().data() + image.bytes().size();
    for (std::uint8_t* pixel = image.bytes().data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        // Zero cannot be divided by, and at 255 the channels would not change.
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding half the alpha rounds to nearest: 60 at alpha 120 gives (15300 + 60) / 120 =
            // 128.
            pixel[channel] = static_cast<std::uint8_t>(std::min((pixel[channel] * 255u + alpha / 2) / alpha, 255u));
        }
    }
}

}  // namespace

void paint(const View& view, std::optional<Color4B> background, const Batcher& batcher) {
    if (!bindTarget(view)) return;
    const std::span<const DrawBatch> batches = batcher.batches();
    const auto usesStencil = [](const DrawBatch& batch) { return batch.state.stencil != StencilState{}; };
    // Comes before the return for an empty pass, which must still show its background.
    clear(background, std::any_of(batches.begin(), batches.end(), usesStencil));
    if (batches.empty()) return;

    glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
    // Batches count their firstVertex from this vertex.
    pointAt(batcher.vertices().front());
    for (const DrawBatch& batch : batches) {
        // A batch whose program could not be built is left out, and the others still draw.
        if (!applyMaterial(batch.state.material, batch.state.stencil.alphaThreshold)) continue;
        applyScissor(batch.state.scissor, view.viewport);
        applyStencil(batch.state.stencil);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    }
}

Image read(const View& view) {
    const PixelRect& area = view.viewport;
    Image image({area.width, area.height});
    if (area.empty() || !bindTarget(view)) return image;
    // Rows of four-byte pixels meet GL's default pack alignment of 4, so they arrive without gaps.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    flipRows(image);
    undoPremultiplication(image);
    return image;
}

}  // namespace quorrix::painter
