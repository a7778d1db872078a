#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Vertex.h"

namespace quorrix {

/// The faces of an OBJ file on the search paths, three vertices to a triangle. Materials and normals are not read.
/// Nothing, with a log line, when the file is missing, malformed or without a face.
std::optional<std::vector<ModelVertex>> readModelFile(const std::string& file);

}  // namespace quorrix
