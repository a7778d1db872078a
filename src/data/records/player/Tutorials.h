#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/levels/LevelRecords.h"
#include "data/records/player/Boosters.h"

namespace quorrix {

class Fields;

/// Where the player is, as far as a tutorial cares.
struct TutorialPlace {
    enum class Scene { Other, Game, World };
    struct Dialog {
        std::string name;
        int state = 0;  ///< No dialog has steps of its own, so each stays in the first.
    };

    Scene scene = Scene::Other;
    std::optional<Dialog> dialog;
};

/// Defined by the UI layer.
TutorialPlace currentTutorialPlace();

/// The tutorials that are still open, and the search for the next one to show.
class Tutorials : public virtual LevelRecords, public virtual Boosters {
public:
    /// Reads the tutorial file and keeps the records that repeat or are not done yet.
    void initTutorial();
    bool isTutorialDone(int id);
    void finishTutorial(int id);
    /// Forgets which tutorials are done and closes the open ones.
    void clearAllTutorial();
    Dictionary* getTutorialByID(int id);
    /// The id of the tutorial that has to come first, or null.
    Number* getTutorialContinueID(int id);

    /// Finishes the active tutorial and activates the first open one that fits the place, the level and the event.
    /// Once a record's level has been looked at, the selection is back in world mode.
    void checkNewTutorial(std::optional<std::string_view> event = std::nullopt);
    Dictionary* getActiveTutorial() const { return activeTutorial_.get(); }
    /// Nothing advances a tutorial, so it stays in its first phase.
    static int getTutorialPhase() { return 0; }
    static void tutorialBegin() {}
    static void tutorialSkip() {}
    static void tutorialPhaseDone() {}
    static void tutorialNextPhase() {}
    static void checkStableTrigger() {}

protected:
    void dropActiveTutorial() { activeTutorial_ = nullptr; }

private:
    bool isDue(const Fields& tutorial, std::optional<std::string_view> event);
    bool fitsLevel(const Fields& tutorial);
    bool isFollowingLevelBeaten(ScopedSelection& scope, int world, int level);

    std::vector<Ptr<Dictionary>> tutorialList_;
    Ptr<Dictionary> activeTutorial_;
};

}  // namespace quorrix
