/*
 * Finds the content's files family by family, parses them and hands out their entries expanded.
 * The constructor must collect the families first, since every lookup walks them, and then fill
 * the expander step by step: of what it defines, the palette's own entries can use only the
 * editors variable, while later definitions also have the palette's lists and the includes.
 * Mistakes go to the shared Problems, which must outlive this object.
 */
#include "content/source/Sources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Text.h"

namespace quorrix::content {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw Error(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Sources::Sources(fs::path root, bool editors, Problems& problems) : problems_(problems) {
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.is_directory()) families_.push_back(entry.path());
    }
    // A directory iterator has no fixed order, and the order here decides which documents come
    // first.
    std::ranges::sort(families_);

    expander_.define("editors", Source{}.withText(editors ? "true" : "false"));
    for (const Source& entry : definitions("palette")) {
        problems_.attempt([&] { entry.isList() ? expander_.define(entry.key, entry) : palette_.add(entry); });
    }
    forEachDocument("includes", [&](const Source& document) {
        for (const Source& include : document.members()) expander_.addInclude(include);
    });
}

std::vector<Sources::File> Sources::files(std::string_view folder) const {
    std::vector<File> found;
    for (const fs::path& family : families_) {
        const fs::path top = family / folder;
        if (!fs::is_directory(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const bool isHidden = entry.path().filename().string().starts_with('.');
            if (entry.is_regular_file() && !isHidden) found.push_back({entry, entry.path().lexically_relative(top)});
        }
    }
    std::ranges::sort(found, {}, &File::path);
    return found;
}

std::vector<Source> Sources::definitions(std::string_view kind) const {
    std::vector<Source> found;
    std::map<std::string, std::string> places;
    forEachDocument(kind, [&](const Source& document) {
        const Source expanded = expander_.expand(document);
        for (const Source& entry : expanded.members()) {
            // Each entry is its own step, so that a duplicate is reported without losing the
            // entries after it.
            problems_.attempt([&] {
                // emplace keeps the first place when the key is already there, so the later entry
                // fails and its message points to the earlier one.
                const auto [first, isNew] = places.emplace(entry.key, entry.place());
                if (!isNew) entry.fail(concat("'", entry.key, "' is also at ", first->second));
                found.push_back(entry);
            });
        }
    });
    return found;
}

void Sources::forEachDocument(std::string_view kind, const std::function<void(const Source&)>& visit) const {
    std::vector<fs::path> paths;
    for (const fs::path& family : families_) {
        const fs::path single = family / concat(kind, ".yaml");
        if (fs::exists(single)) paths.push_back(single);
    }
    for (const File& file : files(kind)) paths.push_back(file.path);
    // One step per document: a file that cannot be read or parsed does not keep the others from
    // their visit.
    for (const fs::path& path : paths) problems_.attempt([&] { visit(Source::parse(readFile(path), path)); });
}

}  // namespace quorrix::content
