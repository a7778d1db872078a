#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/friends/FriendIds.h"
#include "data/records/friends/FriendTallies.h"
#include "data/store/CountedList.h"

namespace quorrix {

class Fields;

struct friendDateBySaveIdStruct {
    std::string saveId = "0";
    int iconId = 1;
    int sendHeartDate = 0;
    std::string type = "saveId";
    std::string name = "0";
    int askIcecreamDate = 0;
};

/// The friends made through the cloud service, and the list that joins them with those of the social network.
class FriendList : public virtual FriendIds, public virtual FriendTallies {
public:
    void readFriendsDateBySaveId();
    void saveFriendsDateBySaveId();
    /// False for a known friend, who only takes the icon, and only in place of the default one.
    bool addFriendsDataBySaveId(const friendDateBySaveIdStruct& added);
    bool getIsHaveThisFriend(const std::string& saveId);
    /// The getters answer -1 for a stranger; the setters answer 1, or -1 for a stranger.
    int getSendTimeBySaveId(const std::string& saveId);
    int setSendTimeBySaveId(const std::string& saveId, int date);
    int getAskIcecreamTimeBySaveId(const std::string& saveId);
    int setAskIcecreamTimeBySaveId(const std::string& saveId, int date);
    std::string getTypeBySaveId(const std::string& saveId);
    int getIconIdBySaveId(const std::string& saveId);

    /// Asks the cloud service for the save ids of the social friends; `initFaceBookSaveId` takes its reply.
    void getFacebookFriendsSaveIds();
    void initFaceBookSaveId(Dictionary* reply);
    bool checkIsMyFreindsBySaveID(int saveId);

    /// Rebuilds the joined list: the social friends, then the others.
    const std::vector<Ptr<Dictionary>>& getAllFriends();
    bool getIsHaveThisFriendInAllFriends(const std::string& saveId);
    /// Those of the joined list who were not yet asked for ice cream, or sent a heart, today; most active first.
    Ptr<Array> getOnlyAskFriends();
    Ptr<Array> getOnlySendHeartFriends();

protected:
    FriendList();

    /// Whether a friend by save id has this number.
    bool hasFriendNumbered(int saveId);
    int lastHeartDate(const ResolvedId& ids);

private:
    Fields findFriend(const std::string& saveId);
    int setFriendDate(const std::string& saveId, const char* field, int date);
    std::vector<Ptr<Dictionary>>& allFriends();
    /// Nothing for an entry of an unknown type.
    std::optional<ResolvedId> idsOf(const Dictionary& entry) const;
    Ptr<Array> selectFriends(const std::function<bool(const ResolvedId&)>& accepts);

    CountedList<Ptr<Dictionary>> friends_;
    std::vector<Ptr<Dictionary>> allFriends_;
    unsigned allFriendsGeneration_ = 0;
};

}  // namespace quorrix
