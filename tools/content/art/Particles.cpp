/*
 * Writes a property list for each particle emitter, choosing the type of a value by the name of
 * its setting. Image names are checked against the project's pictures, so the steps that read the
 * art must have run before. A mistake costs only the emitter it is in.
 */
#include <algorithm>

#include "content/Steps.h"
#include "content/output/PropertyList.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

/// Each of these may also be given with "Spread" after it.
constexpr std::string_view kNumbers[] = {"count",    "duration", "rate",     "life",      "angle",
                                         "speed",    "x",        "y",        "startSize", "endSize",
                                         "rotation", "spin",     "gravityX", "gravityY",  "drag"};

// "speedSpread" passes because "speed" is in the list; "Spread" alone does not.
bool isNumber(std::string_view key) {
    return std::ranges::any_of(kNumbers, [&](auto name) { return key == name || key == concat(name, "Spread"); });
}

std::string describe(const Source& emitter, const Project& project) {
    PropertyList list;
    for (const Source& setting : emitter.members()) {
        const std::string& key = setting.key;
        if (key == "image") {
            // Writes the picture's own name, which has its extension even where the source left it
            // out.
            PropertyList::add(list.top(), key, "string", project.picture(setting).name);
        } else if (key == "startColor" || key == "endColor") {
            PropertyList::add(list.top(), key, "string", toHex(project.sources.palette().read(setting)));
        } else if (key == "additive") {
            // In a property list a boolean is the element itself, true or false, with no text
            // inside.
            PropertyList::add(list.top(), key, setting.boolean() ? "true" : "false");
        } else if (isNumber(key)) {
            PropertyList::add(list.top(), key, "real", toText(setting.number()));
        } else {
            // Refuses an unknown key, so that a misspelt setting is reported and not silently
            // lost.
            setting.fail(concat("an emitter has no '", key, "'"));
        }
    }
    return list.text();
}

}  // namespace

void compileParticles(Project& project) {
    for (const Source& emitter : project.sources.definitions("particles")) {
        project.problems.attempt(
            [&] { project.output.write(concat("particle/", emitter.key, ".plist"), describe(emitter, project)); });
    }
}

}  // namespace quorrix::content
