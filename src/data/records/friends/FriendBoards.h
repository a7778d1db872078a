#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/records/friends/FriendList.h"
#include "data/records/levels/LevelRecords.h"

namespace quorrix {

class Sprite;
class SpriteFrame;

/// A row of a score board. Each board fills the fields that it shows.
struct BoardEntry {
    std::string fid;  ///< A social id or a save id.
    int score = -1;
    std::optional<std::string> tarId = {};
    LevelPosition position = kNoLevel;
};

/// The boards' rows. No screen fetches them yet, so they are empty unless a caller fills them.
struct ScoreBoards {
    std::vector<BoardEntry> level;  ///< The selected level's, best first.
    std::vector<BoardEntry> week;
    std::vector<BoardEntry> world;
    std::vector<BoardEntry> contacts;
};

/// Friends on the score boards and on the world map, with their names and pictures.
/// An index outside its board gives nothing, null or -1.
class FriendBoards : public virtual FriendList, public virtual LevelRecords {
public:
    /// The values of `getFriendState`.
    static constexpr int kHeartNotSent = 0;
    static constexpr int kHeartSentToday = 1;
    static constexpr int kIsThePlayer = 2;

    ScoreBoards& scoreBoards() { return boards_; }

    int getFriendsNumInLevel() const;
    std::optional<std::string> getFriendsUid(int index) const;
    int getFriendsScore(int index) const;
    std::optional<std::string> getFriendsName(int index);
    Ptr<Sprite> getFriendsIcon(int index);
    int getFriendState(int index);
    void giveFriendHeart(int index);
    /// The player's place on the level's board, from 1; -1 while not connected.
    int getRankInFriends();
    bool getIsHaveThisSaveIdInFLD(const std::string& id);
    bool getIsHaveThisSaveIdInFCC(const std::string& id) const;

    int getWeekFriendScore(int index) const;
    Ptr<Sprite> getWeekFriendsIcon(int index) const;
    static int getHolidayFriendScore(int /*index*/) { return -1; }
    static std::optional<std::string> getHolidayFriendsUid(int /*index*/) { return std::nullopt; }
    Ptr<Sprite> getHolidayFriendsIcon(int index);
    /// The friend with the best score on that level.
    std::optional<std::string> getFriendInWorldUid(int world, int level) const;
    Ptr<Sprite> getFriendInWorldIcon(int world, int level);

    static std::string getFriendName(const std::string& fid);
    /// One of the default avatars 0 to 5.
    static SpriteFrame* getFriendIcon(int type);
    /// The downloaded picture, or a placeholder until it is there.
    static Ptr<Sprite> getFriendIconByUid(const std::string& fid);
    static Ptr<Sprite> getMyFacebookIcon();
    static float getFacebookIconSize() { return 34.f; }
    static int getFaceBookFriendNameLength() { return 10; }
    /// The outcome of each of the three reads is noted, but no board waits for it: the getter is always true.
    static bool getIsReadFacebookSuccess(int /*index*/) { return true; }
    void setIsReadFacebookSuccess(int index, bool success);
    bool getIsAddFriendNameAndIcon() const { return addNameAndIcon_; }
    void setIsAddFriendNameAndIcon(bool add) { addNameAndIcon_ = add; }

    /// The server's replies about friends on the map and on each level, kept in memory.
    Dictionary* getFrdDic() { return friendDictionary_; }
    Dictionary* getFrdMapDic();
    void setFrdMapDic(Dictionary* map);
    void insertFrdMapDic(Dictionary* entry);
    /// The friends' list of the selected level.
    Ref* getFrdLevelDic();
    void setFrdLevelDic(Dictionary* reply);

private:
    std::optional<ResolvedId> friendAt(int index);
    bool isPlayer(const ResolvedId& ids);
    Ptr<Sprite> pictureOf(const ResolvedId& ids);

    ScoreBoards boards_;
    Ptr<Dictionary> friendDictionary_ = make<Dictionary>();
    std::array<bool, 3> readSuccess_{};
    bool addNameAndIcon_ = true;
};

}  // namespace quorrix
