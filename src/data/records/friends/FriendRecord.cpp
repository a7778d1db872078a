/*
 * Builds the dictionaries in which friends are stored, with numbers and dates turned into text,
 * and wraps the platform's friend list entry by entry in field views.
 */
#include "data/records/friends/FriendRecord.h"

#include "data/records/friends/FriendList.h"
#include "engine/base/Text.h"
#include "platform/OBJCHelper.h"

namespace quorrix {

using namespace friend_field;

Ptr<Dictionary> makeFriendRecord(const friendDateBySaveIdStruct& fields) {
    auto record = make<Dictionary>();
    record->setString(kSaveId, fields.saveId);
    record->setString(kIcon, toText(fields.iconId));
    record->setString(kHeartDate, toText(fields.sendHeartDate));
    record->setString(kAskDate, toText(fields.askIcecreamDate));
    record->setString(kType, fields.type);
    record->setString(kName, fields.name);
    return record;
}

Ptr<Dictionary> placeholderFriendRecord() { return makeFriendRecord({}); }

Ptr<Dictionary> adoptFriendRecord(const Fields& stored) {
    // The zero goes into the stored dictionary itself, so later readers of that record find it
    // too. A date that is already there stays as it is.
    if (!stored.findText(kAskDate)) stored.set(kAskDate, "0");
    return stored.dictionary();
}

std::vector<Fields> socialFriends() {
    const Array& list = *OBJCHelper::helper()->getAllFBFriendsIDs();
    std::vector<Fields> friends;
    for (int i = 0; i < list.size(); ++i) friends.emplace_back(list.at<Dictionary>(i));
    return friends;
}

}  // namespace quorrix
