/*
 * Finds levels by world and position, numbers them across worlds and supplies their documents. The
 * groups come from the level service on the first lookup, and the parsed documents are kept in
 * subLevelData_ under the address of their level entry. setLevel chooses the level that
 * getLevelID, the document getters and the upload work on. A document comes from that parsed store
 * or, with fromFile, from the level's own file, and a default file fills in where either has none.
 */
#include "data/records/levels/LevelCatalog.h"

#include <algorithm>
#include <tuple>

#include "cloud/levels/LevelService.h"
#include "data/JsonConverter.h"
#include "data/store/Fields.h"
#include "data/store/LocalSettings.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "platform/OBJCHelper.h"

namespace quorrix {
namespace {

constexpr char kDefaultLevelFile[] = "initLevel.dat";
constexpr int kGroupsPerType = 10000;

// Gives each group of each type its own number: index 7 of type 1 is 7, index 7 of type 2 is
// 10007. This holds for indexes from 0 to 9999. The product is taken in 64 bits so that a large
// type cannot overflow.
std::int64_t groupKey(int index, int type) { return index + kGroupsPerType * (std::int64_t{type} - 1); }

// Quest levels and ordinary levels are numbered separately within a group, so the same level
// number means a different entry depending on the flag.
const BubbleSubLevelInfo* entryOf(const BubbleLevelInfo* group, int level, bool quest) {
    if (!group) return nullptr;
    return quest ? group->getUnlockLevel(level) : group->getSubLevel(level);
}

Ptr<Dictionary> readLevelFile(const std::string& path) {
    if (Files::instance().exists(path)) return readJsonFile(path);
    // A level without a file gets a copy of the default, which later calls then find. A failed
    // write is ignored because the default document is returned either way.
    if (const auto text = Files::instance().read(kDefaultLevelFile)) std::ignore = Files::write(path, *text);
    return readJsonFile(kDefaultLevelFile);
}

}  // namespace

LevelCatalog::LevelCatalog() = default;
LevelCatalog::~LevelCatalog() = default;

// The groups

void LevelCatalog::reloadLevelData() {
    // The keys are addresses of entries inside the groups, so both maps have to be emptied
    // together. Pointers obtained from getLevelInfo must not be used after a reload.
    subLevelData_.clear();
    levelGroups_.clear();
    loadGroups(kWorldEpisodes);
    loadGroups(kSideEpisodes);
}

void LevelCatalog::loadGroups(int type) {
    // The cap keeps the indexes of one type from running into the keys of the next.
    const int count = std::min(BubbleServiceFunction_getLevelCount(type), kGroupsPerType);
    for (int index = 0; index < count; ++index) {
        auto group = BubbleServiceFunction_getLevelInfo(index, type);
        for (const auto* levels : {&group->subLevels, &group->unlockLevels}) {
            for (const auto& level : *levels) {
                // Content that does not parse gets no entry, and getLevelDataByLevel then uses the
                // default file.
                if (auto document = JsonConverter::dictionaryFrom(level.content)) subLevelData_[&level] = document;
            }
        }
        // Only the pointer to the group moves. The level entries stay where they are, so the
        // addresses just used as keys remain valid.
        levelGroups_[groupKey(index, type)] = std::move(group);
    }
}

BubbleLevelInfo* LevelCatalog::getLevelInfo(int index, int type) {
    // Loads on first use. While the service has no groups, each call tries again.
    if (levelGroups_.empty()) reloadLevelData();
    const auto found = levelGroups_.find(groupKey(index, type));
    return found == levelGroups_.end() ? nullptr : found->second.get();
}

BubbleLevelInfo* LevelCatalog::findWorld(int world) { return getLevelInfo(world, kWorldEpisodes); }
int LevelCatalog::getMaxWorld() { return BubbleServiceFunction_getLevelCount(kWorldEpisodes); }
bool LevelCatalog::isLastWorld() const { return selection_.world >= getMaxWorld(); }

int LevelCatalog::levelCount(int world) {
    const auto* group = findWorld(world);
    return group ? std::max(group->subLevelCount, 0) : 0;
}

int LevelCatalog::questCount(int world) {
    const auto* group = findWorld(world);
    return group ? std::max(group->unlockLevelCount, 0) : 0;
}

int LevelCatalog::getTotalStarsNumber() {
    // Zero means not counted yet, so a total of 0 is counted again on the next call.
    if (totalStarsCache_ != 0) return totalStarsCache_;
    std::int64_t levels = 0;
    const int worlds = std::min(getMaxWorld(), kGroupsPerType);
    for (int world = 0; world < worlds; ++world) {
        // Asks the service directly, so counting stars does not load the groups or parse their
        // documents.
        const auto group = BubbleServiceFunction_getLevelInfo(world, kWorldEpisodes);
        levels += std::int64_t{std::max(group->subLevelCount, 0)} + std::max(group->unlockLevelCount, 0);
    }
    // The product is formed in 64 bits and then limited to the range of int.
    totalStarsCache_ = saturate<int>(levels * kMaxStars);
    return totalStarsCache_;
}

// Numbering

int LevelCatalog::getGlobalIndex(int world, int level) {
    // Numbers start at 1 and run on through the worlds, quest levels left out. If world 0 has 15
    // levels, level 4 of world 1 is 4 + 1 + 15 = 20.
    std::int64_t number = std::int64_t{level} + 1;
    for (int earlier = 0; earlier < world; ++earlier) {
        // A gap among the earlier worlds gives 0, which positionOf takes as no level.
        if (!findWorld(earlier)) return 0;
        number += levelCount(earlier);
    }
    return saturate<int>(number);
}

LevelPosition LevelCatalog::positionOf(int globalIndex) {
    if (globalIndex < 1) return kNoLevel;
    // The reverse of getGlobalIndex: 20 becomes 19, and taking off the 15 levels of world 0 leaves
    // level 4 of world 1. A number beyond the last level runs out of worlds and gives kNoLevel.
    int level = globalIndex - 1;
    for (int world = 0; findWorld(world); ++world) {
        if (level < levelCount(world)) return {world, level};
        level -= levelCount(world);
    }
    return kNoLevel;
}

Vec2 LevelCatalog::getIndexFromGlobalIndex(int number) {
    const LevelPosition position = positionOf(number);
    return Vec2(position.world, position.level);
}

LevelPosition LevelCatalog::getNextLevel(int world, int level) {
    if (!findWorld(world)) return kNoLevel;
    // In a world of 15 levels, 13 leads to 14, while 14 leads on to the next world. A level of -1
    // also goes straight to the next world.
    if (level != -1 && level < levelCount(world) - 1) return {world, level + 1};
    // Looks one world ahead only; if that one has no levels, the answer is kNoLevel.
    if (world + 1 < getMaxWorld() && levelCount(world + 1) > 0) return {world + 1, 0};
    return kNoLevel;
}

// Tells whether any level follows the selected one. The player's progress is not consulted.
bool LevelCatalog::isAllLevelCompleted() { return getNextLevel(selection_.world, selection_.level) == kNoLevel; }

// The selection

void LevelCatalog::setLevel(int world, int level, bool quest, bool extraFlag, int mode) {
    selection_ = {world, level, quest, extraFlag, mode};
}

// kSelected stands for the current choice in that argument. The extra flag and the mode come from
// the selection in any case, and the selection itself is not changed.
LevelSelection LevelCatalog::resolve(int world, int level, int quest) const {
    LevelSelection resolved = selection_;
    if (world != kSelected) resolved.world = world;
    if (level != kSelected) resolved.level = level;
    if (quest != kSelected) resolved.quest = quest == 1;
    return resolved;
}

int LevelCatalog::getLevelID() {
    const auto* entry = entryOf(findWorld(selection_.world), selection_.level, selection_.quest);
    return entry ? entry->id : -1;
}

LevelCatalog::ScopedSelection::~ScopedSelection() {
    catalog_.setLevel(saved_.world, saved_.level, saved_.quest, saved_.extraFlag, LevelSelection::kWorldMode);
}

void LevelCatalog::ScopedSelection::select(int world, int level, bool quest) {
    catalog_.setLevel(world, level, quest, false, LevelSelection::kWorldMode);
}

// Level documents

Ptr<Dictionary> LevelCatalog::getLevelData(bool fromFile) {
    if (selection_.mode != LevelSelection::kEventMode) return getTmpLevelData(fromFile);
    if (getMaxWorld() == 0) return nullptr;
    // In event mode the level number refers to the first group of side episodes, and the selected
    // world plays no part.
    return getLevelDataByLevel(getLevelInfo(0, kSideEpisodes), selection_.level, fromFile);
}

Ptr<Dictionary> LevelCatalog::getTmpLevelData(bool fromFile) {
    if (getMaxWorld() == 0) return nullptr;
    return getLevelDataByLevel(findWorld(selection_.world), selection_.level, fromFile);
}

Ptr<Dictionary> LevelCatalog::getLevelDataByLevel(BubbleLevelInfo* group, int level, bool fromFile) {
    // Whether the level is a quest comes from the selection, not from the caller, so the selection
    // must be set to match before this is called.
    const auto* entry = entryOf(group, level, selection_.quest);
    if (!entry) return nullptr;
    if (fromFile) return readLevelFile(getFilePathForID(entry->id));
    const auto document = subLevelData_.find(entry);
    // The stored document itself is handed out, so a change made to it shows in later reads.
    return document == subLevelData_.end() ? readJsonFile(kDefaultLevelFile) : document->second;
}

std::string LevelCatalog::getFilePathForID(int id) { return LocalSettings::getUserFilePath(concat(id, ".dat")); }

// Writes the file that fromFile reads. The parsed document in subLevelData_ is not replaced, so
// reads without fromFile still give the service's version. For a level that does not exist nothing
// is written.
void LevelCatalog::writeLocalLevelData(const Dictionary* document, int world, int level, bool isUnlockLevel) {
    if (const auto* entry = entryOf(findWorld(world), level, isUnlockLevel)) {
        std::ignore = Files::write(getFilePathForID(entry->id), JsonConverter::strFrom(document));
    }
}

void LevelCatalog::uploadLevelData(const Dictionary* document) const {
    OBJCHelper::helper()->uploadLevelData(selection_.world, selection_.level, selection_.quest,
                                          JsonConverter::strFrom(document).c_str(), selection_.mode);
}

int LevelCatalog::getGameMode() { return Fields(getLevelData(false)).number("gameMode"); }
int LevelCatalog::getGameStake() { return Fields(getLevelData(false)).number("gameStake"); }
int LevelCatalog::getBossBean(int index) {
    return numberAt(Fields(getLevelData(false)).find<Array>("gameModeData"), index);
}
// The drop type is the first number of "gameModeData", the same slot that getBossBean(0) reads.
int LevelCatalog::getMaterialDropType() { return getBossBean(0); }

Ptr<Array> LevelCatalog::getSellingBooster() {
    const Ptr<Array> listed = Fields(getLevelData(false)).find<Array>("sellingItems");
    // The default is for a missing list only; a list that is present but empty is returned empty.
    return listed ? listed : arrayOf({0, 1, 3});
}

}  // namespace quorrix
