/*
 * Draws a triangle model without a depth buffer. For each draw the corners are projected with the
 * current view, the triangles turned away from the eye are dropped, and the others are sorted from
 * far to near and copied into one list for the renderer. The stored vertices keep the order of the
 * file.
 */
#include "engine/space/Sprite3D.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"
#include "engine/space/ModelFile.h"

namespace quorrix {
namespace {

constexpr std::size_t kCorners = 3;

/// Positive when the corners run anticlockwise on screen. Leaving w undivided keeps that true behind the eye.
float windingOf(const Vec4& a, const Vec4& b, const Vec4& c) {
    return glm::determinant(glm::mat3{Vec3(a.x, a.y, a.w), Vec3(b.x, b.y, b.w), Vec3(c.x, c.y, c.w)});
}

}  // namespace

bool Sprite3D::initWithFile(const std::string& file) {
    auto vertices = readModelFile(file);
    if (!vertices) return false;
    vertices_ = std::move(*vertices);
    requestRedraw();
    return true;
}

void Sprite3D::setTexture(const std::string& file) {
    if (Texture* texture = TextureCache::instance().load(file)) setVisibleProperty(texture_, Ptr<Texture>(texture));
}

void Sprite3D::findFrontFaces(const Mat4& toClipSpace, bool mirrored) {
    frontFaces_.clear();
    const auto project = [&](std::size_t i) { return toClipSpace * Vec4(vertices_[i].position, 1); };
    // The model reader delivers whole triangles only, so the two vertices after `first` exist.
    for (std::size_t first = 0; first < vertices_.size(); first += kCorners) {
        const Vec4 a = project(first), b = project(first + 1), c = project(first + 2);
        const float winding = mirrored ? -windingOf(a, b, c) : windingOf(a, b, c);
        // The sum orders triangles just as the mean would, so there is no need to divide by three.
        const float depth = a.z + b.z + c.z;
        // Triangles seen edge-on have a winding of 0 and are dropped. A depth that is not a number
        // would break the sort's ordering.
        if (winding > 0 && std::isfinite(depth)) frontFaces_.push_back({depth, first});
    }
}

void Sprite3D::draw(Renderer& renderer, const Mat4& world) {
    const Mat4 posed = world * pose_.matrix();
    // A scale such as (-1, 1, 1) makes the determinant negative and reverses every winding on
    // screen, so the test must be reversed as well.
    findFrontFaces(renderer.view().projection * posed, glm::determinant(glm::mat3(posed)) < 0);
    // The first vertex settles equal depths, so that such faces keep the order of the file.
    std::ranges::sort(frontFaces_, {}, [](const Face& face) { return std::tuple(-face.depth, face.firstVertex); });

    sorted_.clear();
    for (const Face& face : frontFaces_) {
        std::copy_n(&vertices_[face.firstVertex], kCorners, std::back_inserter(sorted_));
    }
    renderer.drawModel(material(texture_), posed, sorted_, tint());
}

}  // namespace quorrix
