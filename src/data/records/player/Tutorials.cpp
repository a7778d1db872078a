#include "data/records/player/Tutorials.h"

#include <algorithm>

#include "data/store/RandomSource.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

constexpr char kTutorialFile[] = "data/tutorial_android.dat";
/// The records in that file, and the ids of the finished ones in the save.
constexpr char kTutorials[] = "tutorials";
constexpr char kId[] = "tid";
constexpr char kPrerequisite[] = "basetid";
/// As a record's world: the one that the event levels are played in.
constexpr int kEventWorld = 10000;

bool fitsPlace(const Fields& tutorial) {
    const auto where = tutorial.findText("ui");
    if (!where) return true;
    const TutorialPlace place = currentTutorialPlace();
    if (where == "world") return place.scene == TutorialPlace::Scene::World;
    if (where == "game") return place.scene == TutorialPlace::Scene::Game;
    return place.dialog && place.dialog->name == where &&
           tutorial.number("uiState", place.dialog->state) == place.dialog->state;
}

}  // namespace

void Tutorials::initTutorial() {
    tutorialList_.clear();
    const Fields file(readJsonFile(kTutorialFile));
    for (const Fields& tutorial : recordsIn(file.find<Array>(kTutorials))) {
        const auto id = tutorial.findNumber(kId);
        if (id && (tutorial.number("repeat") == 1 || !isTutorialDone(*id))) {
            tutorialList_.push_back(tutorial.dictionary());
        }
    }
}

bool Tutorials::isTutorialDone(int id) { return holdsNumber(&save().ensure<Array>(kTutorials), id); }

void Tutorials::finishTutorial(int id) {
    if (!isTutorialDone(id)) save().ensure<Array>(kTutorials).append(make<Number>(id));
}

void Tutorials::clearAllTutorial() {
    auto* finished = save().find<Array>(kTutorials);
    if (!finished) return;
    finished->clear();
    tutorialList_.clear();
    dropActiveTutorial();
}

Dictionary* Tutorials::getTutorialByID(int id) {
    const auto found = std::ranges::find(tutorialList_, id, [](const auto& tutorial) { return tutorial->getInt(kId); });
    return found == tutorialList_.end() ? nullptr : found->get();
}

Number* Tutorials::getTutorialContinueID(int id) { return Fields(getTutorialByID(id)).find<Number>(kPrerequisite); }

void Tutorials::checkNewTutorial(std::optional<std::string_view> event) {
    if (activeTutorial_) {
        finishTutorial(activeTutorial_->getInt(kId));
        std::erase(tutorialList_, activeTutorial_);
        dropActiveTutorial();
    }
    for (const auto& record : tutorialList_) {
        const Fields tutorial(record);
        if (!isDue(tutorial, event)) continue;
        const auto phases = recordsIn(tutorial.find<Array>("phase"));
        if (phases.empty()) continue;
        if (const auto seed = tutorial.findNumber("seed")) RandomSource::setRandomSeed(*seed, false);

        // A tutorial that introduces a booster only makes the booster available.
        const auto booster = phases.front().findNumber("booster");
        if (!booster) {
            activeTutorial_ = record;
            return;
        }
        if (getBoosterAmount(*booster) < 0) setBoosterAmount(*booster, 0);
    }
}

bool Tutorials::isDue(const Fields& tutorial, std::optional<std::string_view> event) {
    const auto prerequisite = tutorial.findNumber(kPrerequisite);
    return (!prerequisite || isTutorialDone(*prerequisite)) && fitsPlace(tutorial) && fitsLevel(tutorial) &&
           tutorial.findText("event") == event;
}

bool Tutorials::fitsLevel(const Fields& tutorial) {
    const LevelSelection selected = getLevelSelection();
    // Looking at a record's level leaves the selection in world mode, fitting or not, as every walk over levels
    // does: a record's event world stands for the first world only while no earlier record's level was looked at.
    ScopedSelection scope(*this);
    int world = tutorial.number("world", selected.world);
    const int level = tutorial.number("level", selected.level);
    const bool quest = tutorial.number("quest", selected.quest) == 1;

    const std::string check = tutorial.text("checkLevel");
    if (check == "pass") return isLevelBeaten(world, level, quest);
    if (world == kEventWorld && selected.mode == LevelSelection::kEventMode) world = 0;
    if (world != selected.world || level != selected.level || quest != selected.quest) return false;
    return check != "next" || !isFollowingLevelBeaten(scope, world, level);
}

bool Tutorials::isFollowingLevelBeaten(ScopedSelection& scope, int world, int level) {
    // A world's last level is its boss, which tutorials look past.
    const bool endsWorld = level >= levelCount(world) - 2;
    scope.select(endsWorld ? saturatingAdd(world, 1) : world, endsWorld ? 0 : level + 1);
    return isLevelBeaten();
}

}  // namespace quorrix
