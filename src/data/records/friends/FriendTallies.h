#pragma once

#include <string>

#include "data/store/CountedList.h"
#include "data/store/SaveDocument.h"

namespace quorrix {

struct friendsAskStruct {
    std::string saveId;
    int iconId = 1;
    int sendDate = 0;
};

struct friendsActiveStruct {
    std::string friendId = "-1";
    std::string type = "saveId";
    int activeNum = 0;
};

struct fbFriendsSendStruct {
    std::string uid;
    int sendDate = 0;
    int askIcecreamDate = 0;
};

/// What passed between the player and each friend. The save is these lists' only lasting state, so most operations
/// read their list anew.
class FriendTallies : public virtual SaveDocument {
public:
    /// The friends who agreed to a request for ice cream.
    void readFriendsAgreeIcecreamData();
    void saveFriendsAgreeIcecreamData();
    /// Does nothing for a friend who is listed.
    void addFriendAgreeIcecreamData(const friendsAskStruct& agreement);
    void cleanFriendAgreeIcecreamData();
    bool isFriendAgreeIcecream(const std::string& saveId);
    int getFriendAgreeIcecreamDate(const std::string& saveId);
    /// The length of that list.
    int getFriendAgreeIcecreamNum();
    /// A count of agreements that is kept apart from the list.
    int getFriendsAgreeIcecreamNum();
    void setFriendsAgreeIcecreamNum(int count);
    void addFriendsAgreeIcecreamNum();

    /// How active each friend has been.
    void readFriendActiveDate();
    void saveFriendActiveDate();
    void addFriendActive(const std::string& friendId, int amount);
    int getFriendActive(const std::string& friendId);
    /// Orders friend entries by their "activeNum", highest first.
    static bool more(const Ref* a, const Ref* b);
    static void sortList(Array& friends);

    /// The days on which each social friend was last sent a heart and last asked for ice cream.
    void readFbFriendsSendHeartData();
    void saveFbFriendsSendHeartData();
    /// Takes the send date only.
    void addFbFriendsSendData(const fbFriendsSendStruct& sent);
    void addFbFriendsAskIcecreamData(const std::string& uid, int date);
    int getFbFriendSendDate(const std::string& uid);
    int getFbFriendAskIcecreamDate(const std::string& uid);

protected:
    FriendTallies();

private:
    CountedList<friendsAskStruct> agreements_;
    CountedList<friendsActiveStruct> activity_;
    CountedList<fbFriendsSendStruct> socialHearts_;
};

}  // namespace quorrix
