#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXAObject.h"

namespace quorrix::JXANIM {

class JXAActionData;
class JXAnimNode;
class JXAnimNodeDelegate;

/// The scene library's front door: holds the scene bundle and makes players, actions and localised texts from it.
class JXACreator : public JXAObject {
public:
    static JXACreator* getInstance();

    /// Adds the records of a bundle file. False, with nothing added, when the file is missing or damaged.
    bool loadDataFile(const std::string& path);
    /// The same for a bundle in memory; `origin` names it in the log.
    bool loadDataBytes(std::string_view bytes, std::string_view origin);
    /// Adds one entry. The bytes of a name that is already there are appended to it.
    void addDataEntry(std::string_view name, std::string_view bytes);
    /// Forgets every entry, so that a bundle can be loaded anew.
    void clearDataEntries() { bundle_.clear(); }
    /// The entry of that name, whatever its case; null when there is none.
    JXAData* getDataFileContent(std::string_view name);

    /// A new autoreleased player of the named scene; null when the scene cannot be read.
    JXAnimNode* createAnimNode(std::string_view name, JXAnimNodeDelegate* delegate = nullptr);
    /// Loads the bundle entry, else the file, of that name into `player`. Refuses a scene that is already being loaded.
    bool parseAnimNode(std::string_view name, JXAnimNode* player);

    /// The action description stored under exactly that name, or null.
    std::unique_ptr<JXAActionData> createActionData(std::string_view name);
    /// The action of that description, or null.
    Ptr<Action> createAction(std::string_view name);

    /// The text of `key` in a file of "key<=>value" lines, or null. Valid until that file is reloaded or cleared.
    const std::string* readLocalizedStringWithFile(std::string_view file, std::string_view key, bool reload = false);
    /// Forgets the texts of one file, or of every file when given null.
    void clearLocalizedStringByFile(const char* file);

private:
    struct TextFile {
        std::string source;
        std::map<std::string, std::string, std::less<>> texts;
    };

    const JXAData* findScene(std::string_view name);

    std::unordered_map<std::string, JXAData> bundle_;
    std::map<std::string, TextFile, std::less<>> textFiles_;
    /// The scenes being loaded right now, outermost first.
    std::vector<std::string> loading_;
};

/// `text` with every backslash-n turned into a line break.
std::string toNormalString(std::string_view text);

}  // namespace quorrix::JXANIM
