#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace quorrix::content {

/// Sixteen hexadecimal digits that stand for the bytes.
std::string digest(std::string_view bytes);

/// The built content folder, and beside it a cache of what is slow to make. Usable from any thread.
class Output {
public:
    explicit Output(const std::filesystem::path& folder);

    /// Leaves a file alone that holds these bytes already. Fails when the name was written before in this run.
    void write(const std::string& name, std::string_view bytes);
    /// Whether this run has written a file with that name, in whichever folder.
    bool hasFileNamed(const std::string& fileName) const;

    /// What `make` gave for this recipe in an earlier run, or gives now. The recipe covers all that it depends on.
    std::string cached(std::string_view recipe, const std::function<std::string()>& make);

    /// Deletes the files and cache entries that this run had no use for.
    void removeLeftovers() const;

private:
    bool claim(const std::filesystem::path& path);

    std::filesystem::path folder_;
    std::filesystem::path cache_;
    mutable std::mutex mutex_;
    std::set<std::filesystem::path> used_;
};

}  // namespace quorrix::content
