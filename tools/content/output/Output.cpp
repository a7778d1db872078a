/*
 * Keeps the output folder and its cache in step with the sources. Writing a file or using a cache
 * entry claims its path for this run, and removeLeftovers deletes the files that were not claimed.
 * It must therefore come last, after a run that made everything. The lock guards only the set of
 * claimed paths, so that slow work can go on in several threads at once.
 */
#include "content/output/Output.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "content/source/Sources.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

namespace fs = std::filesystem;

/// By renaming, so that neither a running game nor the next run meets half a file.
void replaceFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Lies in the same folder, so that the rename stays within one file system. The thread's
    // number keeps apart two threads that make the same cache entry.
    const fs::path partial = concat(path.string(), ".", std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream file(partial, std::ios::binary);
    file << bytes;
    // Closing flushes the rest, so that a full disk shows in the check below.
    file.close();
    if (!file) throw Error(path.string() + ": cannot be written");
    fs::rename(partial, path);
}

}  // namespace

std::string digest(std::string_view bytes) {
    // Sixteen digits and the closing zero.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016zx", std::hash<std::string_view>()(bytes));
    return digits;
}

Output::Output(const fs::path& folder) : folder_(folder), cache_(folder.string() + "-cache") {
    // What a run does not write it deletes, so a mistyped folder must not be taken for one of ours.
    const bool isOurs = fs::exists(cache_) || fs::exists(folder_ / "jxe/export.dat");
    // A missing or empty folder is accepted. The cache is a sign of ours too, because a run that
    // stopped early may not have reached export.dat.
    if (!isOurs && fs::exists(folder_) && !fs::is_empty(folder_)) {
        throw Error(folder_.string() + ": holds other files than built content");
    }
    fs::create_directories(folder_);
    fs::create_directories(cache_);
}

void Output::write(const std::string& name, std::string_view bytes) {
    const fs::path path = folder_ / name;
    // Claimed before the comparison, so that an unchanged file also counts as used.
    if (!claim(path)) throw Error(name + ": two sources make this file");
    if (!fs::exists(path) || readFile(path) != bytes) replaceFile(path, bytes);
}

bool Output::hasFileNamed(const std::string& fileName) const {
    const std::scoped_lock lock(mutex_);
    // The slash makes the whole name match: "ui.png" does not find "gui.png".
    return std::ranges::any_of(used_, [&](const fs::path& path) { return path.native().ends_with("/" + fileName); });
}

std::string Output::cached(std::string_view recipe, const std::function<std::string()>& make) {
    const fs::path path = cache_ / digest(recipe);
    // The result does not matter here, as equal recipes may share an entry. A hit must be claimed
    // too, or it would be deleted as a leftover.
    claim(path);
    if (fs::exists(path)) return readFile(path);
    // Runs without the lock. Two threads may make the same entry, and the later rename then
    // replaces the earlier one.
    std::string bytes = make();
    replaceFile(path, bytes);
    return bytes;
}

void Output::removeLeftovers() const {
    // Collected first, so that nothing is deleted from a folder while it is being walked.
    std::vector<fs::path> leftovers;
    for (const fs::path& top : {folder_, cache_}) {
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file() && !used_.contains(entry.path())) leftovers.push_back(entry.path());
        }
    }
    for (const fs::path& path : leftovers) fs::remove(path);
}

bool Output::claim(const fs::path& path) {
    const std::scoped_lock lock(mutex_);
    return used_.insert(path).second;
}

}  // namespace quorrix::content
