#pragma once

#include <string>
#include <vector>

#include "content/Project.h"

namespace quorrix::content {

/// One variant of an SVG file, with its variables and palette colours filled in.
struct Drawing {
    Source options;  ///< The file's opening comment; also the place for mistakes.
    Picture picture;
    std::string svg;
    int width = 0;  ///< In pixels.
    int height = 0;

    /// Everything that the pixels depend on.
    std::string recipe() const;
    /// As a PNG file.
    std::string render(Output& output) const;
};

/// The variants that a file holds, each also entered in the project's pictures.
std::vector<Drawing> readDrawings(Project& project, const std::filesystem::path& file, const std::string& sheet);

}  // namespace quorrix::content
