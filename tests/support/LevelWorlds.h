#pragma once

#include <vector>

#include "engine/base/Text.h"
#include "support/ScriptedHelper.h"

namespace quorrix::test {

/// Makes the level service offer worlds of these sizes, each with three quest levels (which the service drops from the
/// last world), and one event group. Level l of world w has the id 100 w + l, and quest level q the id 100 w + 50 + q.
/// A level's document gives its id as its "gameMode"; those of the quests and the event do not parse.
inline void offerWorlds(ScriptedHelper& java, const std::vector<int>& sizes) {
    java.script("getLevelCount", [sizes](const auto& call) { return call.number(0) == 1 ? int(sizes.size()) : 1; });
    java.script("getLevelStringAtIndex", [sizes](const auto& call) {
        constexpr int kQuests = 3;
        const int world = call.number(0);
        const bool isEvent = call.number(1) != 1;
        std::string json = fill(R"({"id":%d,"etime":0,"blockID":0,"subLevelCount":%d,"unlockLevelCount":%d)", world,
                                sizes[world], kQuests);
        const auto addLevel = [&json](const char* kind, int number, int id, const std::string& document) {
            json += concat(",\"", kind, "Level", number, "\":\"", document, "\",\"", kind, "Time", number,
                           "\":\"0\",\"", kind, "ID", number, "\":\"", id, "\"");
        };
        for (int level = 0; level < sizes[world]; ++level) {
            const int id = isEvent ? 9000 + level : 100 * world + level;
            addLevel("sub", level + 1, id, isEvent ? "?" : fill(R"({\"gameMode\":%d})", id));
        }
        for (int quest = 0; quest < kQuests; ++quest) addLevel("unlock", quest + 1, 100 * world + 50 + quest, "?");
        return OptionalText(json + "}");
    });
}

}  // namespace quorrix::test
