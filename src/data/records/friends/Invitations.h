#pragma once

#include <string>

#include "data/records/friends/FriendList.h"
#include "data/records/player/Jewels.h"
#include "data/store/CountedList.h"

namespace quorrix {

/// What a share is about. The social network does not distinguish them.
enum class kShareTypeIndex : int {};

/// Finding new friends: the players that the server recommends, and those that the player invited.
class Invitations : public virtual FriendList, public virtual Jewels {
public:
    void readRecommendFriendsDate();
    void saveRecommendFriendsDate();
    /// Replaces the recommendations by those of the server's reply.
    void getRecommendFriends(Dictionary* reply);
    /// Drops the player, their friends and whatever exceeds the limit; what is left, if anything, is stored.
    void checkRecommendFriends();
    bool delRecommendFriendsDate(int saveId);
    int getLastRecommendFriendsDate();
    void setLastRecommendFriendsDate(int date);
    static int getMaxRecommendNum() { return 40; }
    int getMaxApplyFriendNum();

    Dictionary* getInvitingFriends();
    Dictionary* getInvitedFriends();
    void addInvitingFriend(const std::string& saveId);
    /// Notes who invited `invited`, if the inviter is among the inviting friends.
    void checkInvitedFriend(const std::string& invited, const std::string& inviter);
    bool getIsCanReciveActivityInvitation();
    void setIsCanReciveActivityInvitation(bool allowed);

    /// Connects to the social network if the player is not connected yet.
    static void startFacebookShare(kShareTypeIndex type);
    static void openInviteFriendsBoard() {}
    static void shareSuccess() {}

protected:
    Invitations();

private:
    CountedList<Ptr<Dictionary>> recommendFriends_;
};

}  // namespace quorrix
