/*
 * Turns the action definitions of the sources into JSON text, kept in the project's bundle under
 * each action's key plus ".act". An action is checked and written in one pass, in the order of its
 * members, and its children by recursion as a nested array. The scene reader accepts an action
 * only if the bundle holds its name, so this has to run before the scenes that use actions are
 * read.
 */
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "content/Steps.h"
#include "engine/base/Text.h"
#include "scene/actions/JXAActionData.h"

namespace quorrix::content {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeNumber(JsonWriter& json, const Source& number) {
    // The reader takes counts and colours only as whole numbers.
    if (number.number() == float(number.integer())) {
        json.Int(number.integer());
    } else {
        json.Double(number.number());
    }
}

void writeAction(JsonWriter& json, const Source& action, const Project& project) {
    action.allowOnly({"type",   "id",      "duration", "children", "times", "x",     "y",     "z",
                      "height", "jumps",   "ex",       "ey",       "c1x",   "c1y",   "c2x",   "c2y",
                      "blinks", "opacity", "r",        "g",        "b",     "fname", "start", "end"});
    const Source& type = action.require("type");
    // A type counts as known if the scene library's own factory makes something for it, so no
    // second list of types has to be kept in step.
    if (!JXANIM::JXAActionData::createByType(type.text(), nullptr)) {
        type.fail(concat("unknown action type '", type.scalar, "'"));
    }
    if (const Source* animation = action.find("fname")) project.file(*animation);
    json.StartObject();
    for (const Source& member : action.members()) {
        json.Key(member.key.c_str());
        if (member.key == "children") {
            json.StartArray();
            for (const Source& child : member.list()) writeAction(json, child, project);
            json.EndArray();
        } else if (member.key == "type" || member.key == "fname") {
            json.String(member.text().c_str());
        } else {
            writeNumber(json, member);
        }
    }
    json.EndObject();
}

}  // namespace

void compileActions(Project& project) {
    for (const Source& action : project.sources.definitions("actions")) {
        project.problems.attempt([&] {
            rapidjson::StringBuffer text;
            JsonWriter json(text);
            writeAction(json, action, project);
            // The entry is made after the whole action is written, so an action that fails on the
            // way leaves no partial text in the bundle.
            project.bundle[action.key + ".act"] = text.GetString();
        });
    }
}

}  // namespace quorrix::content
