/*
 * Turns the text of an OBJ file into a plain list of triangles. The loader only parses; the faces
 * are then walked here, each index is checked against the lists it points into, and each polygon
 * is split into a fan. A problem travels up as a short text, empty for success, and the first one
 * discards all vertices gathered so far.
 */
#include "engine/space/ModelFile.h"

#include <tiny_obj_loader.h>

#include <glm/gtc/type_ptr.hpp>
#include <span>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

using Corners = std::span<const tinyobj::index_t>;

/// Entry `index` of a flat list of entries of `width` numbers, or null.
const float* entryOf(const std::vector<float>& list, int index, std::size_t width) {
    const auto place = static_cast<std::size_t>(index);
    // Seven numbers of width 3 make two entries, so index 2 gives null and the odd number at the
    // end is never reached.
    return index >= 0 && place < list.size() / width ? &list[place * width] : nullptr;
}

bool appendVertex(const tinyobj::attrib_t& lists, const tinyobj::index_t& corner, std::vector<ModelVertex>& vertices) {
    const float* position = entryOf(lists.vertices, corner.vertex_index, 3);
    const float* uv = entryOf(lists.texcoords, corner.texcoord_index, 2);
    // A negative texture index means that the corner has none, and it gets (0, 0). An index past
    // the end of the list is an error.
    if (!position || (!uv && corner.texcoord_index >= 0)) return false;
    // The file counts v from the picture's bottom.
    vertices.push_back({glm::make_vec3(position), uv ? Vec2(uv[0], 1 - uv[1]) : Vec2{0}});
    return true;
}

bool appendFan(const tinyobj::attrib_t& lists, Corners face, std::vector<ModelVertex>& vertices) {
    // Corners 0 1 2 3 give the triangles 0 1 2 and 0 2 3. A face of fewer than three corners adds
    // nothing.
    for (std::size_t last = 2; last < face.size(); ++last) {
        for (const tinyobj::index_t& corner : {face[0], face[last - 1], face[last]}) {
            if (!appendVertex(lists, corner, vertices)) return false;
        }
    }
    return true;
}

/// Returns what is wrong with the text, if anything.
std::string_view readFaces(const std::string& text, std::vector<ModelVertex>& vertices) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = false;  // The loader would follow indices that nobody has checked yet.
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(text, "", config)) return "it is not in the OBJ format";

    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        // The corners of all faces lie in one list, and the counts tell where each face ends;
        // `rest` is what has not been used yet.
        Corners rest = shape.mesh.indices;
        for (const std::size_t count : shape.mesh.num_face_vertices) {
            // The count must be checked first, since `first` may not take more corners than there
            // are.
            if (count > rest.size() || !appendFan(reader.GetAttrib(), rest.first(count), vertices)) {
                return "a face names a vertex that does not exist";
            }
            rest = rest.subspan(count);
        }
        if (!rest.empty()) return "a face has too many corners";
    }
    return vertices.empty() ? "it has no face" : "";
}

}  // namespace

std::optional<std::vector<ModelVertex>> readModelFile(const std::string& file) {
    const std::optional<std::string> text = Files::instance().read(file);
    if (!text) {
        log::missing("model", file);
        return std::nullopt;
    }
    std::vector<ModelVertex> vertices;
    const std::string_view problem = readFaces(*text, vertices);
    if (problem.empty()) return vertices;
    log::error("cannot read model ", file, ": ", problem);
    return std::nullopt;
}

}  // namespace quorrix
