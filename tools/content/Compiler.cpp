/*
 * Runs the content build by passing one Project through a fixed list of steps. They write files
 * through Output and leave names in the Project that later steps look up. Mistakes gather in
 * Problems and are returned at the end.
 */
#include "content/Compiler.h"

#include "content/Steps.h"
#include "scene/core/JXAData.h"

namespace quorrix::content {

void copyFiles(Project& project) {
    for (const Sources::File& file : project.sources.files("files")) {
        project.copiedFiles[file.name] = file.path;
        project.problems.attempt([&] { project.output.write(file.name, readFile(file.path)); });
    }
}

void writeBundle(Project& project) {
    JXANIM::JXAData data;
    for (const auto& [name, bytes] : project.bundle) {
        for (const std::string& field : {name, bytes}) {
            // A byte count goes before the bytes, so an empty field is just a count of 0.
            data.writeInt(static_cast<int>(field.size()));
            data.writeData(field.data(), static_cast<int>(field.size()));
        }
    }
    project.output.write("jxe/export.dat", data.text());
}

std::vector<std::string> compile(const Options& options) {
    Problems problems;
    problems.attempt([&] {
        const Sources sources(options.sources, options.editors, problems);
        Output output(options.output);
        Project project{problems, sources, output};
        for (const auto step : {copyFiles, compileTexts, compileFonts, compileImages, compileSheets, compileParticles,
                                compileSounds, compileActions, compileScenes, writeBundle}) {
            step(project);
        }
        // Skipped after a mistake: a step that stopped early has not claimed its files, and they
        // would be deleted as leftovers.
        if (!problems.any()) output.removeLeftovers();
    });
    return problems.messages();
}

}  // namespace quorrix::content
