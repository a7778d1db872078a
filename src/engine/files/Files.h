#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrix {

/// Finds, reads and writes whole files. A relative name is looked for in each search path in turn, then in the content
/// folder itself; a relative search path lies in the content folder.
class Files {
public:
    static Files& instance();

    void setContentFolder(std::string_view folder);
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    void setWritableFolder(std::string_view folder);
    /// Ends with a slash.
    const std::string& writablePath() const { return writable_; }

    /// The full path of the file, or the empty text if there is none.
    std::string resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return !resolve(name).empty(); }

    /// The file's bytes, or nothing. Does not log: the caller knows whether the file was expected.
    std::optional<std::string> read(std::string_view name) const;

    /// Replaces the file at a full path by write, sync and rename, making its folder if need be; only its owner can
    /// read it. A failure is logged and leaves the old file.
    [[nodiscard]] static bool write(const std::string& path, std::string_view bytes);
    static bool remove(const std::string& path);

private:
    std::string inContent(std::string_view path) const;

    std::string content_;
    std::string writable_;
    std::vector<std::string> searchPaths_;
};

}  // namespace quorrix
