#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/Project.h"
#include "content/scenes/Scene.h"

namespace quorrix::content {

/// Compiles each scene once, when it is first asked for, into the project's bundle.
class SceneLibrary {
public:
    explicit SceneLibrary(Project& project);

    void compileAll();
    /// The bundle entry of a scene that the source names, or is.
    std::string entryOf(const Source& nameOrScene);
    const Scene& scene(const std::string& entry) const { return *compiled_.at(entry); }

    Project& project() const { return project_; }

private:
    void compileFile(const std::string& entry);
    std::unique_ptr<Scene> build(const Source& source);

    Project& project_;
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::string, std::unique_ptr<Scene>> compiled_;
    std::set<std::string> underWay_;
};

}  // namespace quorrix::content
