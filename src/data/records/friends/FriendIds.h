#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/player/Profile.h"

namespace quorrix {

/// A friend is known by a save id, by an id on the social network (an "fid"), or by both. This maps one to the other.
class FriendIds : public virtual Profile {
public:
    /// The save id of the social friend at `index`, if the cloud service knows one.
    std::optional<std::string> getFacebookSaveId(int index) const;
    std::optional<std::string> getSaveIdUseFid(const std::string& fid) const;
    /// Nothing while the player is not connected to the social network.
    std::optional<std::string> getFidUseSaveId(const std::string& saveId);
    /// 1 for the connected player's own ids and the save ids of their social friends, else 0.
    int getIdType(const std::string& id);

    /// Remembers a friend: `getFid` gives the id as a text and the type as a number.
    void setFid(int fid, int type);
    Ptr<Array> getFid();
    /// The player who was last asked to be a friend.
    const std::string& getRequestSaveId() const { return requestSaveId_; }
    void addRequestSaveId(const std::string& saveId) { requestSaveId_ = saveId; }
    void setRequestSaveId(const std::string& saveId) { addRequestSaveId(saveId); }

protected:
    struct ResolvedId {
        std::optional<std::string> fid;  ///< Set for a friend on the social network.
        std::string saveId;              ///< Otherwise this names the friend.
    };

    /// Works out which kind of id `id` is.
    ResolvedId resolveFriend(const std::string& id);
    static std::string myFid();

    /// In the order of the platform's friend list, with a gap for each friend who has none.
    std::vector<std::optional<std::string>> facebookSaveIds_;

private:
    std::string requestSaveId_;
};

}  // namespace quorrix
