#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorrix::content {

struct Options {
    std::filesystem::path sources;
    std::filesystem::path output;  ///< The compiler owns this folder: it deletes what it did not write.
    bool editors = false;
};

/// Brings the output folder up to date with the sources, and gives the mistakes found; none on success.
std::vector<std::string> compile(const Options& options);

}  // namespace quorrix::content
