/*
 * Keeps the friends known by save id as records in the save, and joins them with the platform's
 * social friends into one list. The social friends' save ids come from a cloud query whose reply
 * fills facebookSaveIds_ and then rebuilds the joined list. The lists of friends to ask or to send
 * a heart are filtered from that joined list, as it was last built, by comparing stored dates with
 * today.
 */
#include "data/records/friends/FriendList.h"

#include <algorithm>

#include "cloud/UserDocumentManager.h"
#include "data/records/friends/FriendRecord.h"
#include "data/store/Calendar.h"
#include "data/store/ListLayout.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/OBJCHelper.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

using namespace friend_field;

constexpr ListLayout<Ptr<Dictionary>> kFriends{"friendsDateBySaveId", "friendsDateBySaveId_count",
                                               Effect::Count | Effect::Save, adoptFriendRecord,
                                               placeholderFriendRecord};
// Doubles as a date before any real one, so someone without a record counts as due in isDueAgain.
constexpr int kStranger = -1;
/// For trying the candidate lists out: with this on, a friend may be asked, or sent a heart, many times a day.
constexpr bool kSkipDateTests = false;

// Only an earlier day is due again; a date equal to today, or later, blocks.
bool isDueAgain(int lastDate) { return kSkipDateTests || lastDate < Calendar::getCurDate(); }

int dateOf(const Fields& record, const char* field) { return record ? leadingInt(record.text(field)) : kStranger; }

}  // namespace

FriendList::FriendList() : friends_(kFriends) {}

// Friends by save id

void FriendList::readFriendsDateBySaveId() { friends_.reload(save()); }
void FriendList::saveFriendsDateBySaveId() { friends_.store(save()); }

// The result refers to the stored record rather than a copy, which is how setFriendDate can change
// it in place. It tests false when no record has the id.
Fields FriendList::findFriend(const std::string& saveId) {
    for (const auto& record : friends_.records(save())) {
        if (Fields(record).findText(kSaveId) == saveId) return Fields(record);
    }
    return {};
}

bool FriendList::getIsHaveThisFriend(const std::string& saveId) { return static_cast<bool>(findFriend(saveId)); }

bool FriendList::hasFriendNumbered(int saveId) {
    return std::ranges::any_of(friends_.records(save()), [saveId](const auto& record) {
        return leadingInt(record->getString(kSaveId)) == saveId;
    });
}

bool FriendList::addFriendsDataBySaveId(const friendDateBySaveIdStruct& added) {
    // This lookup keeps save ids unique among the records, so it has to come before the new one is
    // appended.
    if (const Fields known = findFriend(added.saveId)) {
        if (leadingInt(known.text(kIcon)) <= kDefaultIcon) known.set(kIcon, toText(added.iconId));
        log::debug("已经拥有该好友了");
        return false;
    }
    friends_.records(save()).push_back(makeFriendRecord(added));
    saveFriendsDateBySaveId();
    saveGame();
    log::debug("添加好友成功");
    // Rebuilds the joined list, which would otherwise lack the new friend.
    getAllFriends();
    return true;
}

int FriendList::getSendTimeBySaveId(const std::string& saveId) {
    readFbFriendsSendHeartData();
    return dateOf(findFriend(saveId), kHeartDate);
}

int FriendList::setSendTimeBySaveId(const std::string& saveId, int date) {
    readFbFriendsSendHeartData();
    return setFriendDate(saveId, kHeartDate, date);
}

int FriendList::getAskIcecreamTimeBySaveId(const std::string& saveId) { return dateOf(findFriend(saveId), kAskDate); }
int FriendList::setAskIcecreamTimeBySaveId(const std::string& saveId, int date) {
    return setFriendDate(saveId, kAskDate, date);
}

int FriendList::setFriendDate(const std::string& saveId, const char* field, int date) {
    const Fields record = findFriend(saveId);
    if (!record) return kStranger;
    record.set(field, toText(date));
    saveFriendsDateBySaveId();
    return 1;
}

std::string FriendList::getTypeBySaveId(const std::string& saveId) {
    readFbFriendsSendHeartData();
    const Fields record = findFriend(saveId);
    // Someone without a record is reported as a social friend, and so is a recorded friend whose
    // save id maps to an fid. That mapping needs a connection, so offline a recorded friend's own
    // type is returned.
    return !record || getFidUseSaveId(saveId) ? kSocialFriendType : record.text(kType);
}

int FriendList::getIconIdBySaveId(const std::string& saveId) {
    readFbFriendsSendHeartData();
    const auto icon = findFriend(saveId).findText(kIcon);
    return icon ? leadingInt(*icon) : kDefaultIcon;
}

// Social friends

void FriendList::getFacebookFriendsSaveIds() {
    if (!SNSFunction_isFacebookConnected() || myFid().empty()) return;
    const std::string fids = OBJCHelper::helper()->getAllFBFrdsIDs();
    if (fids.empty()) return;
    // The callback uses this object when the reply arrives, so the object must outlive the query.
    UserDocumentManager::getInstance()->queryBatch("", fids,
                                                   [this](int, Dictionary* reply) { initFaceBookSaveId(reply); });
}

void FriendList::initFaceBookSaveId(Dictionary* reply) {
    facebookSaveIds_.clear();
    for (const Fields& entry : socialFriends()) {
        const auto saveId = Fields(reply).child(entry.text(kSocialId)).findNumber("uid");
        // Pushes an element for each social friend, even when the reply has no number for them,
        // because the lookups pair the two lists by index. If the reply knows the first and third
        // of three friends as 11 and 13, the list becomes "11", a gap, "13".
        facebookSaveIds_.push_back(saveId ? std::optional(toText(*saveId)) : std::nullopt);
        if (saveId) log::debug("m_facebookFriendsSaveIds添加字符串 = ", *saveId);
    }
    // The new save ids can reveal that a recorded friend is also a social one, so the joined list
    // has to be built again.
    getAllFriends();
}

bool FriendList::checkIsMyFreindsBySaveID(int saveId) {
    const auto isThatId = [saveId](const auto& listed) { return listed && leadingInt(*listed) == saveId; };
    return std::ranges::any_of(facebookSaveIds_, isThatId) || hasFriendNumbered(saveId);
}

// Both together

std::vector<Ptr<Dictionary>>& FriendList::allFriends() {
    // The joined list belongs to one generation of the save. When that changes, the old entries
    // are dropped and the list stays empty until getAllFriends fills it.
    if (allFriendsGeneration_ != saveGeneration()) allFriends_.clear();
    allFriendsGeneration_ = saveGeneration();
    return allFriends_;
}

const std::vector<Ptr<Dictionary>>& FriendList::getAllFriends() {
    auto& all = allFriends();
    all.clear();
    // Social friends must go in first, because the check below looks at what has been collected so
    // far. If a social friend has the save id 11 and a record also has 11, the social entry stays
    // and the record is left out.
    for (const Fields& entry : socialFriends()) {
        if (entry) all.push_back(entry.dictionary());
    }
    for (const auto& record : friends_.records(save())) {
        if (!getIsHaveThisFriendInAllFriends(record->getString(kSaveId))) all.push_back(record);
    }
    return all;
}

std::optional<FriendList::ResolvedId> FriendList::idsOf(const Dictionary& entry) const {
    const std::string type = entry.getString(kType);
    if (type == kCloudFriendType) return ResolvedId{std::nullopt, entry.getString(kSaveId)};
    if (type != kSocialFriendType) return std::nullopt;
    const std::string fid = entry.getString(kSocialId);
    // A social friend whose save id is not known gets an empty one, which is why the search below
    // refuses an empty id: it would match each of them.
    return ResolvedId{fid, getSaveIdUseFid(fid).value_or("")};
}

bool FriendList::getIsHaveThisFriendInAllFriends(const std::string& saveId) {
    return !saveId.empty() && std::ranges::any_of(allFriends(), [&](const auto& entry) {
        const auto ids = idsOf(*entry);
        return ids && ids->saveId == saveId;
    });
}

Ptr<Array> FriendList::selectFriends(const std::function<bool(const ResolvedId&)>& accepts) {
    auto selected = make<Array>();
    for (const auto& entry : allFriends()) {
        const auto ids = idsOf(*entry);
        if (!ids) continue;
        // The activity is written into the shared entry before the sort, which orders the
        // selection by it. Entries that are then rejected receive it too.
        entry->setInt(kActivity, getFriendActive(ids->saveId));
        if (accepts(*ids)) selected->append(entry);
    }
    sortList(*selected);
    return selected;
}

Ptr<Array> FriendList::getOnlyAskFriends() {
    return selectFriends([this](const ResolvedId& ids) {
        // The date under the save id has to be due for both kinds of friend. A social friend must
        // also be due by the date kept under their fid, while a friend without one must not be
        // marked by isFriendAgreeIcecream.
        if (!isDueAgain(getAskIcecreamTimeBySaveId(ids.saveId))) return false;
        return ids.fid ? isDueAgain(getFbFriendAskIcecreamDate(*ids.fid)) : !isFriendAgreeIcecream(ids.saveId);
    });
}

Ptr<Array> FriendList::getOnlySendHeartFriends() {
    return selectFriends([this](const ResolvedId& ids) { return isDueAgain(lastHeartDate(ids)); });
}

int FriendList::lastHeartDate(const ResolvedId& ids) {
    // Each kind of friend has its own store of dates, and the fid wins when both ids are known.
    return ids.fid ? getFbFriendSendDate(*ids.fid) : getSendTimeBySaveId(ids.saveId);
}

}  // namespace quorrix
