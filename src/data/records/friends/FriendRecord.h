#pragma once

#include <vector>

#include "data/store/Fields.h"

namespace quorrix {

struct friendDateBySaveIdStruct;

/// The fields of a friend's dictionary. In the save all of them are texts, the numbers too.
namespace friend_field {

inline constexpr char kSaveId[] = "saveId";
inline constexpr char kIcon[] = "iconId";
inline constexpr char kHeartDate[] = "sendHeartDate";
inline constexpr char kAskDate[] = "askIcecreamDate";
inline constexpr char kType[] = "type";
inline constexpr char kName[] = "name";
/// A social friend has this id in place of the save id.
inline constexpr char kSocialId[] = "id";
/// A number, put into the entries that are sorted by it.
inline constexpr char kActivity[] = "activeNum";

}  // namespace friend_field

inline constexpr char kCloudFriendType[] = "saveId";
inline constexpr char kSocialFriendType[] = "facebook";
/// The icon of a friend whose own is not known yet.
inline constexpr int kDefaultIcon = 1;

Ptr<Dictionary> makeFriendRecord(const friendDateBySaveIdStruct& fields);
Ptr<Dictionary> placeholderFriendRecord();
/// The stored dictionary itself, given the field that older saves lack.
Ptr<Dictionary> adoptFriendRecord(const Fields& stored);

/// The platform's friend list, in its order; an entry that is no dictionary is an empty view.
std::vector<Fields> socialFriends();

}  // namespace quorrix
