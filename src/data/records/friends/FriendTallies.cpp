/*
 * Keeps three lists in the save: ice cream agreements, activity scores, and the dates of hearts
 * and requests on the social network. A layout gives each list its save keys and record fields. A
 * change is made to the records in memory and then stored, and it has to be stored before the next
 * reload, which reads the save again. Lookups of a friend without a record answer from initial
 * values, so their dates and scores come out as 0.
 */
#include "data/records/friends/FriendTallies.h"

#include <algorithm>
#include <vector>

#include "data/records/friends/FriendRecord.h"
#include "data/store/ListLayout.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

using Agreement = friendsAskStruct;
using Activity = friendsActiveStruct;
using Hearts = fbFriendsSendStruct;

// The strings are the keys inside a stored record. Changing one would leave the values in existing
// saves unread, while the members behind them can be renamed freely.
constexpr RecordField<Agreement> kAgreementFields[] = {
    {"saveId", &Agreement::saveId}, {"iconId", &Agreement::iconId}, {"sendDate", &Agreement::sendDate}};
constexpr RecordField<Activity> kActivityFields[] = {
    {"friendId", &Activity::friendId}, {"type", &Activity::type}, {"activeNum", &Activity::activeNum}};
constexpr RecordField<Hearts> kHeartFields[] = {
    {"uid", &Hearts::uid}, {"sendDate", &Hearts::sendDate}, {"askIcecreamDate", &Hearts::askIcecreamDate}};

constexpr ListLayout<Agreement> kAgreements{"friendsAgreeIcecreamData", "friendsAgreeIcecreamData_count",
                                            Effect::Count | Effect::Save, kAgreementFields};
constexpr ListLayout<Activity> kActivity{"friendsActiveDate", "friendsActive_sum", Effect::Count, kActivityFields};
constexpr ListLayout<Hearts> kHearts{"fbFriendsSendHeartData", "fbFriendsSendHeartData_count", Effect::Count,
                                     kHeartFields};
constexpr IntKey kAgreementCount = clampedKey("friendsAgreeIcecreamNum");

/// The friend's first record, or one of initial values.
template <class Record>
Record recordOf(const std::vector<Record>& records, std::string Record::*idField, const std::string& id) {
    // The result is a copy, so writing to it would not change the list; ensureRecord is the one
    // for changes.
    const auto found = std::ranges::find(records, id, idField);
    return found == records.end() ? Record{} : *found;
}

/// The friend's first record, which is appended if there is none.
template <class Record>
Record& ensureRecord(std::vector<Record>& records, std::string Record::*idField, const std::string& id) {
    // The reference points into the vector and is good only until the list grows or is reloaded.
    // Callers therefore write through it at once and then store.
    if (const auto found = std::ranges::find(records, id, idField); found != records.end()) return *found;
    records.emplace_back().*idField = id;
    return records.back();
}

// An entry that is null or no dictionary counts as 0, so it sorts among the inactive friends
// instead of stopping the sort.
int activityOf(const Ref* entry) {
    const auto* fields = dynamic_cast<const Dictionary*>(entry);
    return fields ? fields->getInt(friend_field::kActivity) : 0;
}

}  // namespace

FriendTallies::FriendTallies() : agreements_(kAgreements), activity_(kActivity), socialHearts_(kHearts) {}

// Agreements

void FriendTallies::readFriendsAgreeIcecreamData() { agreements_.reload(save()); }
void FriendTallies::saveFriendsAgreeIcecreamData() { agreements_.store(save()); }

void FriendTallies::addFriendAgreeIcecreamData(const Agreement& agreement) {
    // This check also reloads the list, so the record is appended to what the save holds now. A
    // second agreement from the same friend leaves the first record and its date alone.
    if (isFriendAgreeIcecream(agreement.saveId)) return;
    agreements_.records(save()).push_back(agreement);
    saveFriendsAgreeIcecreamData();
    saveGame();
}

// Empties the list only. The separate count under "friendsAgreeIcecreamNum" keeps its value.
void FriendTallies::cleanFriendAgreeIcecreamData() {
    agreements_.records(save()).clear();
    saveFriendsAgreeIcecreamData();
}

bool FriendTallies::isFriendAgreeIcecream(const std::string& saveId) {
    return std::ranges::count(agreements_.reload(save()), saveId, &Agreement::saveId) > 0;
}

int FriendTallies::getFriendAgreeIcecreamDate(const std::string& saveId) {
    return recordOf(agreements_.reload(save()), &Agreement::saveId, saveId).sendDate;
}

int FriendTallies::getFriendAgreeIcecreamNum() { return static_cast<int>(agreements_.reload(save()).size()); }
int FriendTallies::getFriendsAgreeIcecreamNum() { return save().read(kAgreementCount); }
void FriendTallies::setFriendsAgreeIcecreamNum(int count) { save().write(kAgreementCount, count); }

// Raises the separate count without touching the list, just as addFriendAgreeIcecreamData extends
// the list without raising this count. A caller who wants both has to call both.
void FriendTallies::addFriendsAgreeIcecreamNum() {
    save().add(kAgreementCount, 1);
    saveGame();
}

// Activity

void FriendTallies::readFriendActiveDate() { activity_.reload(save()); }
void FriendTallies::saveFriendActiveDate() { activity_.store(save()); }

void FriendTallies::addFriendActive(const std::string& friendId, int amount) {
    // A friend without a record starts at 0 with the type "saveId", so a first amount of 2 gives
    // 2.
    Activity& activity = ensureRecord(activity_.reload(save()), &Activity::friendId, friendId);
    activity.activeNum = saturatingAdd(activity.activeNum, amount);
    saveFriendActiveDate();
}

int FriendTallies::getFriendActive(const std::string& friendId) {
    return recordOf(activity_.records(save()), &Activity::friendId, friendId).activeNum;
}

// The comparison is strict, as the sort requires: two entries of equal activity must both give
// false.
bool FriendTallies::more(const Ref* a, const Ref* b) { return activityOf(a) > activityOf(b); }

void FriendTallies::sortList(Array& friends) {
    std::vector sorted(friends.begin(), friends.end());
    // Stable, so friends of equal activity keep their order: with A at 3, B at 5 and C at 3 the
    // result is B, A, C.
    std::stable_sort(sorted.begin(), sorted.end(), more);
    friends.clear();
    for (auto& entry : sorted) friends.append(std::move(entry));
}

// Hearts and requests on the social network

void FriendTallies::readFbFriendsSendHeartData() { socialHearts_.reload(save()); }
void FriendTallies::saveFbFriendsSendHeartData() { socialHearts_.store(save()); }

void FriendTallies::addFbFriendsSendData(const Hearts& sent) {
    // A listed uid keeps its ask date. A new one starts with an ask date of 0, whatever the given
    // record says.
    ensureRecord(socialHearts_.reload(save()), &Hearts::uid, sent.uid).sendDate = sent.sendDate;
    saveFbFriendsSendHeartData();
}

void FriendTallies::addFbFriendsAskIcecreamData(const std::string& uid, int date) {
    // The counterpart of addFbFriendsSendData: the send date stays, or starts at 0 for a new uid.
    ensureRecord(socialHearts_.reload(save()), &Hearts::uid, uid).askIcecreamDate = date;
    saveFbFriendsSendHeartData();
}

int FriendTallies::getFbFriendSendDate(const std::string& uid) {
    return recordOf(socialHearts_.reload(save()), &Hearts::uid, uid).sendDate;
}

int FriendTallies::getFbFriendAskIcecreamDate(const std::string& uid) {
    return recordOf(socialHearts_.reload(save()), &Hearts::uid, uid).askIcecreamDate;
}

}  // namespace quorrix
