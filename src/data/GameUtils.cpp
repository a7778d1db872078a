/*
 * Turns scores into experience and gold, works out the player's level, and wraps music, sharing,
 * advert settings and dictionary files for the screens. The level is not kept anywhere here: each
 * query derives it afresh from the experience that UserDataManager holds. Dictionaries go to disk
 * as JSON text through JsonConverter and are read back through a static cache that owns them.
 */
#include "data/GameUtils.h"

#include <algorithm>
#include <array>
#include <map>

#include "cloud/coders/UDCoder.h"
#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/JsonConverter.h"
#include "data/UserDataManager.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

/// The experience that each of the first levels takes, and that every later one does.
constexpr std::array kLevelSteps{50, 100, 300, 500, 550, 600, 700, 800, 900};
constexpr int kLaterLevelStep = 1000;

// Where the player stands: the level, counted from 0, what is earned within it, and what it takes
// in full.
struct Standing {
    int level;
    int earned;
    int step;
};

// Pays for one level after another until the rest does not cover the next. A total of 200 pays 50
// and 100, so the level is 2 with 50 of 300 earned. A negative total counts as 0.
Standing currentStanding() {
    int exp = std::max(UserDataManager::getInstance()->getUserExp(), 0);
    int level = 0;
    for (const int step : kLevelSteps) {
        if (exp < step) return {level, exp, step};
        exp -= step;
        ++level;
    }
    // The nine listed steps take 4500 together. A total of 6700 arrives here with 2200 left, which
    // gives level 9 + 2 = 11 and 200 of 1000 earned.
    return {level + exp / kLaterLevelStep, exp % kLaterLevelStep, kLaterLevelStep};
}

}  // namespace

// Integer division drops the remainder, so 14 points in Tetris give 2.
int GameUtils::getExp(GameType type, int score, int /*extra*/) {
    switch (type) {
    case GameType::Tetris:
    case GameType::DragBlock:
    case GameType::SixDragBlock:
    case GameType::DragBlockMix:
    case GameType::SixDragBlockMix: return score / 5;
    case GameType::CrashBlockX: return score / 50;
    case GameType::JigsawPuzzle:
    case GameType::DragBlockPuzzle: return score;
    default: return score != 0 ? 1 : 0;
    }
}

int GameUtils::getGoldByScore(int score, GameType type) {
    switch (type) {
    case GameType::DragBlock:
    case GameType::SixDragBlock: return score / 500;
    case GameType::CrashBlockX: return score / 2000;
    default: return score / 100;
    }
}

int GameUtils::getLevel() { return currentStanding().level; }

ExpProgress GameUtils::getProgressOfLevel() {
    const Standing standing = currentStanding();
    const auto step = static_cast<float>(standing.step);
    // Every step is positive and `earned` stays below it, which keeps the division defined and the
    // fraction under 1.
    return {static_cast<float>(standing.earned) / step, step};
}

void GameUtils::playMusic(bool /*flag*/) {
    if (!GVDataManager::sharedManager()->isMusicOn()) return;
    GVSound::playMusic(concat("bgm", UserDataManager::getInstance()->getMusicIndex(), ".mp3"));
}

std::string GameUtils::getShareString(int percent) {
    constexpr int kNothingToBoastOf = 50;
    const bool boasts = percent > kNothingToBoastOf;
    if (language() == "zh-Hans") {
        // Only the first text passes through fill, so its percent sign is doubled and the fixed
        // one's is not.
        return boasts ? fill("Kelvoro 我在Quorrix中战胜 %d %% 的玩家，来比拼下", percent)
                      : "Kelvoro 我在Quorrix中战胜92%的玩家，来比拼下";
    }
    return boasts ? fill("I've beaten %d %% of players in this game, anyone interested in challenging me?", percent)
                  : "A classic game with simple gameplay, but it's a little hard to beat the high score. "
                    "You can give it a try too.";
}

void GameUtils::shareToThird(const std::string& text, std::function<void(int)> callback) {
    const auto report = [callback = std::move(callback)](bool success) {
        if (callback) callback(success ? 0 : 1);
    };
    // The local keeps the characters behind link.c_str() alive during the call below.
    const std::string link = SNSFunction_getDownloadLink().value_or("");
    SNSFunction_shareAirDrop(nullptr, text.c_str(), link.c_str(), report, nullptr);
}

Ref* GameUtils::getAdvertConfigValue(const std::string& key) {
    const Dictionary* config = SNSFunction_getAdvertConfig();
    return config ? config->get(key) : nullptr;
}

std::string GameUtils::saveDictionaryToFile(const Dictionary* dictionary, const std::string& fileName) {
    const std::string text = JsonConverter::strFrom(dictionary);
    std::string path = GVDataManager::getUserFilePath(fileName);
    // strFrom reports failure with the empty text, which must not replace an existing file.
    if (!text.empty() && Files::write(path, text)) return path;
    log::error("save dictionary to ", fileName, " failed!");
    return {};
}

Dictionary* GameUtils::readDictionaryFromCache(const std::string& fileName, bool reload) {
    static Immortal<std::map<std::string, Ptr<Dictionary>>> cache;
    // A cached file only has to exist still: the menu asks for the level files on every refresh.
    const auto cached = cache->find(fileName);
    if (cached != cache->end() && !reload && Files::instance().exists(fileName)) return cached->second;

    const auto text = Files::instance().read(fileName);
    const auto dictionary = text ? JsonConverter::dictionaryFrom(*text) : nullptr;
    // emplace never overwrites, so the old entry has to go first, and autorelease must take its
    // dictionary before erase ends the cache's reference. A file that cannot be read leaves the
    // entry in place, though the caller gets null.
    if (text && cached != cache->end()) {
        autorelease(cached->second);
        cache->erase(cached);
    }
    if (!dictionary) {
        log::error("read dictionary from ", fileName, " failed!");
        return nullptr;
    }
    return cache->emplace(fileName, dictionary).first->second;
}

// Null both when the file cannot be read and when decoding fails.
Ptr<String> GameUtils::readEncodeFileData(const std::string& path) {
    const auto text = Files::instance().read(path);
    const auto decoded = text ? UDCoder::decodeDocumentBytes(text->c_str()) : std::nullopt;
    return decoded ? make<String>(*decoded) : nullptr;
}

}  // namespace quorrix
