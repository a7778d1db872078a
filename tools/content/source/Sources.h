#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/source/Expander.h"
#include "content/source/Palette.h"
#include "content/source/Problems.h"

namespace quorrix::content {

std::string readFile(const std::filesystem::path& path);

/// The content folder with its families, and what all of them share: palette, variables and includes.
class Sources {
public:
    struct File {
        std::filesystem::path path;
        std::filesystem::path name;  ///< The path from the folder that it was found in.
    };

    Sources(std::filesystem::path root, bool editors, Problems& problems);

    /// Every file below that folder of every family, in a fixed order.
    std::vector<File> files(std::string_view folder) const;
    /// The entries of every "KIND.yaml" and "KIND/*.yaml", expanded. No two have the same key.
    std::vector<Source> definitions(std::string_view kind) const;

    const Expander& expander() const { return expander_; }
    const Palette& palette() const { return palette_; }

private:
    void forEachDocument(std::string_view kind, const std::function<void(const Source&)>& visit) const;

    std::vector<std::filesystem::path> families_;
    Problems& problems_;
    Expander expander_;
    Palette palette_;
};

}  // namespace quorrix::content
