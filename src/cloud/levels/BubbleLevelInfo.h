#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace quorrix {

/// One level of an episode.
struct BubbleSubLevelInfo {
    BubbleSubLevelInfo() = default;
    BubbleSubLevelInfo(int id, int time, std::string content) : id(id), time(time), content(std::move(content)) {}

    int id = 0;
    int time = 0;
    float x = 0;
    float y = 0;
    /// The level's own description, as JSON.
    std::string content;
};

/// One episode: its levels, and the levels that unlock the next. A list may be shorter than its count says.
struct BubbleLevelInfo {
    int id = 0;
    std::string name;
    int blockID = 0;
    int etime = 0;
    int subLevelCount = 0;
    int unlockLevelCount = 0;
    int apiVersion = 0;
    std::vector<BubbleSubLevelInfo> subLevels;
    std::vector<BubbleSubLevelInfo> unlockLevels;

    void addSubLevel(BubbleSubLevelInfo level);
    void addUnlockLevel(BubbleSubLevelInfo level);
    /// Null when the index lies outside the list.
    const BubbleSubLevelInfo* getSubLevel(int index) const;
    const BubbleSubLevelInfo* getUnlockLevel(int index) const;
    bool isSupported() const;
};

struct BubbleUnlockEpisodeStatInfo {
    int episode = 0;
    int unlockLevelId = 0;
    int questsBeaten = 0;
    int livesUsed = 0;
    int unlockFlag = 0;
    int secondsSpent = 0;

    /// "1|" and the fields, joined by commas.
    std::string getDataStr() const;
};

struct BubbleLevelStatInfo {
    /// At most 51 bytes of it are reported.
    std::string name;
    std::array<int, 25> values{};

    /// "1|" and the fields, joined by commas.
    std::string getDataStr() const;
};

struct GameWaveStatInfo {};

}  // namespace quorrix
