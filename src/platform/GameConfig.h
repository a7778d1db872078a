#pragma once

#include <memory>

namespace quorrix {

/// The numbers by which the Java side adds to and reads the player's resources.
/// Adding and reading do not agree on the first two.
enum class ResourceType {
    AddGold = 1,  ///< reads as -1
    AddJewelsReadGold = 2,
    SaveCounter = 3,
    LevelProgress = 4,
    Score = 5,
    MovesLeft = 6,
    MovesUsed = 7,
    Lives = 101,
};

/// Posted when bought gold has arrived.
inline constexpr char kGoldBoughtNotification[] = "IAP_BUY_COMPL";
/// Posted by `GameConfig::buyIAPCompletedNotification`, with the amount as a `Number`.
inline constexpr char kPurchaseCompletedNotification[] = "NOTIFY_BUY_IAP_COMPLETED";

/// The hooks through which the entry points act on the game.
class GameConfig {
public:
    GameConfig() = delete;

    // The save

    /// Answers the zero-terminated save text: in `buffer` if it fits, or else in a larger block in its place.
    static std::unique_ptr<char[]> getGameData(std::unique_ptr<char[]> buffer, int capacity);
    /// Replaces the save. A text that is no JSON object gives the default save.
    static void setGameData(const char* text);
    /// Merges the level records of another save into this one.
    static void setGameDataFromFB(const char* text);

    // Resources

    static void addGameResource(ResourceType type, int amount);
    static int getGameResource(ResourceType type);
    /// Writes six 32-bit numbers (-1, gold, furthest level, score, moves left, moves used) if they fit `size` bytes.
    /// Answers their size either way.
    static int dumpProtectedData(char* out, int size);
    static void buyIAPCompletedNotification(int amount);

    static void setIsLoadingDone();
    /// A quest's cool-down in seconds. The remote value is asked for at most once an hour.
    static int getQuestWaitingTime();

    // Hooks for which this game has no use. Its purchase wheel never spins.

    static void purchaseSucceed(const char* /*text*/) {}
    static void setGoldsAmount() {}
    static int getIapItemCoinNumber(const char* /*item*/) { return 0; }
    static void onGetSystemNotice(const char* /*text*/) {}
    static void buyIapItemInfo(const char* /*item*/, int /*a*/, int /*b*/) {}
    static void showIapWheel() {}
    static bool isIapWheelSpin() { return false; }
    static void caculateIapWheelBeiValue() {}
    static int getIapWheelBeiValue() { return 1; }
    static void showIapWheelPurchaseState(bool /*shown*/) {}
};

}  // namespace quorrix
