/*
 * Tracks how far the player has got, which worlds are opened and unlocked, and the state of their
 * quests. Per-world values sit in tables of the save keyed by world number, and worldEntry creates
 * a missing table or entry on first read. Many methods act on the selected world, so walks over
 * other worlds select each one first and rely on ScopedSelection to restore the selection. Star
 * and beaten data come from the level records.
 */
#include "data/records/levels/WorldProgress.h"

#include <algorithm>

#include "cloud/levels/LevelService.h"
#include "data/store/Calendar.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "platform/GameConfig.h"

namespace quorrix {
namespace {

/// The world, then the level.
constexpr ArrayKey kFurthest{"furthestlevel", 0, 0, Effect::Count};

constexpr int kNotBegun = -1;
constexpr TableKey kWorldsUnlocked{"worldUnlocked", 0, Effect::Count};
constexpr TableKey kWorldsOpened{"worldOpened", 0, Effect::Count};
constexpr TableKey kQuestLivesUsed{"unlockWorldLife", 0, Effect::Count};
constexpr TableKey kQuestBeginTimes{"unlockWorldTime", kNotBegun, Effect::Count};
constexpr IntKey kQuestCoolDown{"questcooldown", kNotBegun, Effect::None, IfAbsent::Create};
constexpr TableKey kNewMarks{"newjelly", 0, Effect::None};
constexpr TableKey kQuestCountsSeen{"branchlevelcount", 0, Effect::None};

/// Stars count on this many levels and quests of a world.
constexpr int kStarredLevels = 15;
constexpr int kStarredQuests = 16;
constexpr int kQuestsToUnlock = 3;

}  // namespace

int WorldProgress::getFurthestWorld() { return save().read(kFurthest, 0); }
int WorldProgress::getFurthestLevel() { return save().read(kFurthest, 1); }
int WorldProgress::furthestGlobalIndex() { return getGlobalIndex(getFurthestWorld(), getFurthestLevel()); }

void WorldProgress::setFurthestLevel(int world, int level) {
    // Progress only moves forward, with -1 accepted in the current world as its end. From (2, 5),
    // the calls (2, 7), (3, 0) and (2, -1) are stored, while (2, 4) and (1, 9) are ignored.
    const bool furtherInWorld = world == getFurthestWorld() && (level == -1 || level > getFurthestLevel());
    if (world <= getFurthestWorld() && !furtherInWorld) return;
    // World and level are replaced together, and the key's effect is applied once for both.
    save().set(kFurthest.name, arrayOf({world, level}));
    save().apply(kFurthest.effect);
}

bool WorldProgress::isFurthestLevel() {
    const LevelSelection& selected = getLevelSelection();
    return selected.world == getFurthestWorld() && selected.level == getFurthestLevel() && !selected.quest;
}

void WorldProgress::setLevelTo(int count) {
    ScopedSelection scope(*this);
    scope.dropExtraFlag();
    // With worlds of 15 levels, a count of 20 fills world 0 and levels 0 to 4 of world 1. A count
    // of exactly 15 still opens world 1, because the loop also runs at 0; a negative count does
    // nothing.
    for (int world = 0; count >= 0 && findWorld(world); ++world) {
        const int levels = levelCount(world);
        // openWorld and unlockWorld act on the selected world, so this comes first. Selecting an
        // ordinary level also keeps unlockWorld from sending its report.
        scope.select(world, 0);
        openWorld();
        if (count >= levels) unlockWorld(false);
        for (int level = 0; level < std::min(count, levels); ++level) {
            scope.select(world, level);
            // Levels that already have a star keep their result.
            if (getStarNum() > 0) continue;
            setStarNum(1);
            unlockLevel();
        }
        count -= levels;
    }
}

int WorldProgress::getAllStarsFromSave() {
    int total = 0;
    const auto addStars = [&](int world, int levels, bool quest) {
        for (int level = 0; level < levels; ++level) {
            // Counts the first star count only, limited to 3 here because storedStars returns the
            // raw number.
            total = saturatingAdd(total, std::min(storedStars(world, level, quest), kMaxStars));
        }
    };
    for (int world = 0; world <= getFurthestWorld() && findWorld(world); ++world) {
        addStars(world, std::min(levelCount(world), kStarredLevels), false);
        addStars(world, std::min(questCount(world), kStarredQuests), true);
    }
    return total;
}

int WorldProgress::getCurSumStarNum() {
    const int furthest = furthestGlobalIndex();
    int total = 0;
    // Stops before the furthest level and leaves out quests and each world's last level. With
    // worlds of 15 levels and furthest number 20, numbers 1 to 19 without 15 remain: 18 levels
    // with up to 9 stars each.
    for (int number = 1; number < furthest; ++number) {
        const auto [world, level] = positionOf(number);
        if (world == kNoLevel.world) break;
        if (level == levelCount(world) - 1) continue;
        total += getStarNum(world, level, false) + getStarNum2(world, level, false) + getStarNum3(world, level, false);
    }
    return total;
}

// The selected world

int WorldProgress::worldEntry(const TableKey& table, bool countNewEntry) {
    if (!save().child(table.name)) {
        // Compared by address, so the table must be passed by reference as the constant itself.
        // World 0 thus starts out opened.
        const bool startsWithFirstWorld = &table == &kWorldsOpened;
        save().set(table.name, startsWithFirstWorld ? dictionaryOf({{"0", 1}}) : make<Dictionary>());
        addSaveExp();
    }
    const Fields entries = save().child(table.name);
    const std::string world = toText(getLevelSelection().world);
    if (!entries.findNumber(world)) {
        entries.set(world, table.fallback);
        // A new table always counts as a change to the save; a new entry does so only where the
        // caller asks for it.
        if (countNewEntry) addSaveExp();
    }
    return entries.number(world);
}

bool WorldProgress::isWorldOpened() { return worldEntry(kWorldsOpened, true) == 1; }
bool WorldProgress::isWorldUnlocked() { return worldEntry(kWorldsUnlocked, false) == 1; }
int WorldProgress::getWorldLifeUsed() { return worldEntry(kQuestLivesUsed, true); }
int WorldProgress::getWorldQuestBeginTime() { return worldEntry(kQuestBeginTimes, true); }

void WorldProgress::openWorld() {
    if (!isWorldOpened()) save().write(kWorldsOpened, getLevelSelection().world, 1);
}

void WorldProgress::unlockWorld(bool flag) {
    if (isWorldUnlocked()) return;
    save().write(kWorldsUnlocked, getLevelSelection().world, 1);
    // Reached only on the first unlock, so a world unlocked from a quest level is reported once.
    if (getLevelSelection().quest) reportUnlock(flag);
}

void WorldProgress::reportUnlock(bool flag) {
    ScopedSelection scope(*this);
    // The scope selects nothing here; when it ends, the selection is back in world mode with its
    // extra flag cleared.
    scope.dropExtraFlag();
    BubbleUnlockEpisodeStatInfo stats{.episode = getLevelSelection().world, .unlockLevelId = getLevelID()};
    // Adds 1 for each of quest levels 0 to 2 that is beaten; kSelected keeps the world.
    for (int quest = 0; quest < kQuestsToUnlock; ++quest) stats.questsBeaten += isLevelBeaten(kSelected, quest, true);
    stats.livesUsed = getWorldLifeUsed();
    stats.unlockFlag = flag;
    stats.secondsSpent = saturatingSub(Calendar::getCurrentTime(), getWorldQuestBeginTime());
    BubbleServiceFunction_sendEpisodeStats(&stats);
}

void WorldProgress::addWorldLifeUsed(int lives) {
    // Lives count only while playing quests of a world that is still locked.
    if (!getLevelSelection().quest || isWorldUnlocked()) return;
    save().write(kQuestLivesUsed, getLevelSelection().world, saturatingAdd(getWorldLifeUsed(), lives));
}

void WorldProgress::resetWorldQuestBeginTime() {
    // Despite the name, a start time once set is kept; only the "not begun" value is replaced.
    if (getWorldQuestBeginTime() != kNotBegun) return;
    save().write(kQuestBeginTimes, getLevelSelection().world, Calendar::getCurrentTime());
}

// What is beaten

bool WorldProgress::isLastLevelBeaten(int world) {
    ScopedSelection scope(*this);
    // Without this check, a missing or empty world would lead to selecting level -1.
    if (levelCount(world) == 0) return false;
    scope.select(world, levelCount(world) - 1);
    return isLevelBeaten();
}

// The boss is the last level of the world before, so world 0 has none.
bool WorldProgress::isBeatenBoss(int world) { return world > 0 && isLastLevelBeaten(world - 1); }
bool WorldProgress::isGameCleared() { return isLastLevelBeaten(saturatingSub(getMaxWorld(), 1)); }

bool WorldProgress::isWorldBeaten(bool withQuest) {
    const int world = getLevelSelection().world;
    bool beaten = isLastLevelBeaten(world);
    if (beaten && withQuest && questCount(world) > 0) beaten = isLevelBeaten(world, 0, true);
    // An unlocked first level in the next world is enough by itself, even if the quest condition
    // failed.
    return beaten || isLevelUnlocked(saturatingAdd(world, 1), 0, false);
}

bool WorldProgress::isChallengeCleared(int world) {
    ScopedSelection scope(*this);
    for (int quest = 0; quest < questCount(world); ++quest) {
        scope.select(world, quest, true);
        if (!isLevelBeaten()) return false;
    }
    // A world without quests passes the loop untouched and must not count as cleared.
    return questCount(world) > 0;
}

// Quests

int WorldProgress::getQuestCD() { return save().read(kQuestCoolDown); }
void WorldProgress::cleanQuestCD() { save().write(kQuestCoolDown, kNotBegun); }

void WorldProgress::resetQuestCD() {
    // Starts the wait by storing the time at which it ends; cleanQuestCD is what removes it.
    save().write(kQuestCoolDown, saturatingAdd(Calendar::getCurrentTime(), GameConfig::getQuestWaitingTime()));
    addSaveExp();
}

bool WorldProgress::isNewJelly(int world) { return save().read(kNewMarks, world) != 0; }
void WorldProgress::setNewJelly(int world, bool marked) { save().write(kNewMarks, world, marked); }

bool WorldProgress::haveNewJelly() {
    // find is used here and a missing table simply means no marks.
    const auto* marks = save().find<Dictionary>(kNewMarks.name);
    return marks && std::ranges::any_of(*marks, [marks](const auto& mark) { return marks->getInt(mark.first) != 0; });
}

bool WorldProgress::haveNewBranchLevel() {
    const Fields seen = save().ensureChild(kQuestCountsSeen.name);
    bool anyMarked = false;
    for (int world = 0; world <= getFurthestWorld() && findWorld(world); ++world) {
        const int quests = questCount(world);
        // A world without an entry falls back to its present count, so its first visit marks
        // nothing. If 3 quests were seen and there are now 6, the world is marked if its first
        // quest level is beaten, and an older mark is cleared if not.
        if (seen.number(toText(world), quests) < quests) {
            ScopedSelection scope(*this);
            scope.select(world, 0, true);
            setNewJelly(world, isLevelBeaten());
            anyMarked = anyMarked || isNewJelly(world);
        }
        // Remembers the count, so the same growth is reported by one call only; the stored mark
        // remains for haveNewJelly.
        save().write(kQuestCountsSeen, world, quests);
    }
    return anyMarked;
}

}  // namespace quorrix
