#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

class SaveView;

/// The player's save: one JSON object in memory, which the platform hands over at start and pulls back as text.
class SaveDocument {
public:
    SaveDocument(const SaveDocument&) = delete;
    SaveDocument& operator=(const SaveDocument&) = delete;

    /// The default save until one is handed over. A hand-over replaces it, so keep no pointer into it.
    Dictionary* getUserSave();
    std::string getUserSaveString();
    /// Whether the platform has handed the stored save over.
    bool isSaveLoaded() const { return saveLoaded_; }
    /// Returns to the default save and asks for it to be stored.
    void resetUserSave();

    /// Asks the platform to store the save. Does nothing while auto-save is off, nor before the hand-over, when the
    /// default save would replace the player's.
    void saveGame();
    void setAutoSave(bool on) { autoSave_ = on; }

    /// The save counter. A save without one is a new player's, whose discount time is stamped and saved.
    int getSaveExp();
    void addSaveExp();

    bool isNewUser();
    void saveNewUser();
    /// These two neither count nor save.
    Ref* getObjectForUserSave(const std::string& key);
    void setObjectForUserSave(Ptr<Ref> object, const std::string& key);

    /// The main menu installs what redraws its counters; until then there is nothing to refresh.
    void setMenuRefresh(std::function<void()> refresh) { menuRefresh_ = std::move(refresh); }
    void updateStatusBar();

    /// Changes whenever the whole save is replaced, which tells a copy of some of it that it is stale.
    unsigned saveGeneration() const { return generation_; }

protected:
    SaveDocument() = default;
    ~SaveDocument() = default;

    SaveView save();
    /// Takes the JSON object in `text` as the save, or the default save for any other text.
    void adoptSave(const char* text);

private:
    void replaceSave(Ptr<Dictionary> save);

    Ptr<Dictionary> userSave_;
    std::function<void()> menuRefresh_;
    unsigned generation_ = 0;
    bool autoSave_ = true;
    bool saveLoaded_ = false;
};

}  // namespace quorrix
