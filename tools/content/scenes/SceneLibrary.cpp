/*
 * Compiles scene files, and scenes written inline, into bundle entries, and keeps the built scenes
 * for later lookups. compileAll goes through the files found at construction, while entryOf may be
 * called in the middle of building another scene and compiles the named one on the spot. Both
 * share compiled_, which prevents repeats, and underWay_, which reveals cycles.
 */
#include "content/scenes/SceneLibrary.h"

#include "content/Steps.h"
#include "content/scenes/Anchoring.h"
#include "content/scenes/Nodes.h"
#include "content/scenes/SceneWriter.h"
#include "content/scenes/Timeline.h"
#include "engine/base/Text.h"

namespace quorrix::content {

SceneLibrary::SceneLibrary(Project& project) : project_(project) {
    for (const Sources::File& file : project.sources.files("scenes")) {
        project.problems.attempt([&] {
            const auto [first, isNew] = files_.emplace(toLower(file.name.stem().string()) + ".jxe", file.path);
            if (!isNew) throw Error(concat(file.path.string(), ":1: this scene is also at ", first->second.string()));
        });
    }
}

void SceneLibrary::compileAll() {
    for (const auto& file : files_) {
        // A compile that threw has left its names here, and a later scene nesting one of them
        // would be reported as a cycle.
        underWay_.clear();
        project_.problems.attempt([&] { compileFile(file.first); });
    }
}

std::string SceneLibrary::entryOf(const Source& nameOrScene) {
    if (nameOrScene.isMap()) {
        // Named for its content, so that equal buttons share one entry.
        auto scene = build(nameOrScene);
        std::string bytes = writeScene(*scene);
        const std::string entry = concat("inline_", digest(bytes), ".jxe");
        project_.bundle[entry] = std::move(bytes);
        // An equal scene compiled earlier stays in place, so references from scene() remain valid.
        compiled_.try_emplace(entry, std::move(scene));
        return entry;
    }
    const std::string entry = toLower(withExtension(nameOrScene.text(), ".jxe"));
    if (!files_.contains(entry)) nameOrScene.fail(concat("unknown scene '", nameOrScene.scalar, "'"));
    if (underWay_.contains(entry)) nameOrScene.fail(concat("the scene '", nameOrScene.scalar, "' nests itself"));
    compileFile(entry);
    return entry;
}

void SceneLibrary::compileFile(const std::string& entry) {
    if (compiled_.contains(entry)) return;
    underWay_.insert(entry);
    const std::filesystem::path& file = files_.at(entry);
    auto scene = build(project_.sources.expander().expand(Source::parse(readFile(file), file)));
    project_.bundle[entry] = writeScene(*scene);
    compiled_[entry] = std::move(scene);
    underWay_.erase(entry);
}

std::unique_ptr<Scene> SceneLibrary::build(const Source& source) {
    auto scene = std::make_unique<Scene>();
    // The timeline looks nodes up by name, so the tree must exist first. completeTimeline copies
    // node values into keys, so changes to those values have to come before it.
    readNodes(*scene, source, *this);
    readTimeline(*scene, *this);
    anchorNodes(*scene);
    completeTimeline(*scene);
    return scene;
}

void compileScenes(Project& project) { SceneLibrary(project).compileAll(); }

}  // namespace quorrix::content
