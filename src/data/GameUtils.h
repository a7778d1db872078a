#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameType.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

class Node;
class RenderTexture;
namespace JXANIM {
class JXAnimNode;
}

/// One character of a UTF-8 text with the number of columns it takes.
struct __WordWtihUserLen {
    std::string word;
    int width = 0;
};

struct ExpProgress {
    float fraction = 0;  ///< How much of the current level's step is earned, from 0 up to but excluding 1.
    float step = 0;      ///< The experience that the current level takes.
};

/// The services that every screen uses.
class GameUtils {
public:
    GameUtils() = delete;

    // Language

    /// The text of `key` in "localized.txt", or the key itself.
    static std::string localizedString(const std::string& key);
    static std::string getLocalizedString(const std::string& key, const std::string& file);
    /// "zh-Hans", "pt" or "en".
    static std::string language();
    /// The name of the scene's variant for the player's language when the bundle has one, else `name`.
    static std::string addLanguagePrefix(const std::string& name);
    /// A moment as a message list shows it: today, yesterday, this year or with its year.
    static void changeTimeToNeedFormat(std::int64_t time, std::string& out);
    static std::string getMonthByIndex(int month);

    // Experience and gold

    static int getExp(GameType type, int score, int extra = 0);
    static int getLevel();
    static ExpProgress getProgressOfLevel();
    static int getLevelReward(int /*level*/) { return 0; }
    static int getGoldByScore(int score, GameType type);

    // Gold effects. They are made of dialogs, so the UI layer defines them.

    /// Offers gold for a video; the coins fly to "anim_coins" of `target`, and `onGold` runs once they are paid.
    static void showGoldDialog(Node* parent, JXANIM::JXAnimNode* target, std::function<void()> onGold, bool startVideo);
    /// Flies coins from one node to another. The effect stays under `from` afterwards; null if it does not load.
    static JXANIM::JXAnimNode* showGoldFlying(Node* from, Node* to, std::function<void(JXANIM::JXAnimNode*)> onDone,
                                              float startFrame);

    // Platform services

    /// Plays the player's chosen track if music is on.
    static void playMusic(bool flag = true);
    static std::string getShareString(int percent);
    /// Shares `text` with the download link; the callback gets 0 for success and 1 for failure.
    static void shareToThird(const std::string& text, std::function<void(int)> callback);
    static Ref* getAdvertConfigValue(const std::string& key);

    // Files

    /// Replaces the file in the writable directory and returns its path, or the empty text if that failed.
    static std::string saveDictionaryToFile(const Dictionary* dictionary, const std::string& fileName);
    /// The file's JSON object, owned by a cache that `reload` refreshes; null if the file is missing or not an object.
    static Dictionary* readDictionaryFromCache(const std::string& fileName, bool reload = false);
    static Ptr<String> readEncodeFileData(const std::string& path);

    // Texts

    /// Keeps empty pieces, so the empty text gives one piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// A `to` that is shorter than `from` also replaces the occurrences that its own replacements form.
    static std::string& replaceString(std::string& text, std::string_view from, std::string_view to);
    /// Removes spaces, and no other white space, from both ends.
    static std::string& trimString(std::string& text);
    /// Trims the text and fills in "<nickname>" and "<petname1>".
    static void replaceNames(std::string& text);
    /// Appends the characters and returns the sum of their widths.
    static int uft8_to_userSet(std::string_view text, std::vector<__WordWtihUserLen>& out);
    /// Appends the characters and returns the size of `out`.
    static int utf8_to_charset(std::string_view text, std::vector<std::string>& out);
    /// Appends the words, a multi-byte character being a word of its own, and returns the size of `out`.
    static int utf8_to_wordset(std::string_view text, std::vector<std::string>& out);

    // Numbers, points and trees

    static std::string NumToStr(int number);
    static std::string NumToStr(float number);
    static std::string IToS(int number);
    static std::int64_t millisecondNow();
    static std::int64_t current_milliseconds();
    /// Rounds halves away from zero.
    static int round_double(double number);
    /// From 0 up to but excluding 1.
    static float getRandomRatio();
    static Vec2 getGridPoint(Vec2 position, float cellSize);
    /// The quadrant of `to` seen from `from`: 1 upper right, 2 upper left, -1 lower left, -2 lower right.
    static int getDirectionByPos(Vec2 from, Vec2 to);
    static Ptr<Array> Vec2ToArray(Vec2 point);
    static Vec2 ArrayToVec2(const Array* list);
    /// Calls `callback` with every value stored under `key` anywhere in a tree of dictionaries and arrays.
    static void loopAllKey(Ref* tree, const std::string& key, const std::function<void(Ref*)>& callback);

    // Nodes

    /// The box around the node and all its descendants, in its parent's space.
    static Rect getBoundBox(Node* node);
    static Rect getUnionWorldBoundingBox(Node* node);
    /// False when the node is hidden, or an ancestor is hidden or fully transparent.
    static bool isNodeVisibled(Node* node);
    /// Shows another scene of the bundle in an existing player, which keeps its place.
    static void changeJXAnimNodeFile(JXANIM::JXAnimNode* player, const std::string& fileName);
    static Ptr<RenderTexture> captureTexture(Node* node);
    /// Saves a window-sized picture of the node in the writable directory; returns its path, or "" if refused.
    static std::string saveCaptureImage(Node* node, const std::string& fileName,
                                        std::function<void(RenderTexture*, const std::string&)> callback);
};

}  // namespace quorrix
