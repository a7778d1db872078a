/*
 * Keeps the recommended friends, the two invitation dictionaries and a few related settings in the
 * save. A server reply is turned into friend records, then filtered and cut to the limit before it
 * is stored. The recommendations are edited in memory through a reference to the list, so a change
 * lasts only once saveRecommendFriendsDate has run.
 */
#include "data/records/friends/Invitations.h"

#include <algorithm>

#include "data/GameUtils.h"
#include "data/records/friends/FriendRecord.h"
#include "data/store/ListLayout.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr ListLayout<Ptr<Dictionary>> kRecommended{"recommendFriendsDate", "recommendFriendsDate_count",
                                                   Effect::Count | Effect::Save, adoptFriendRecord,
                                                   placeholderFriendRecord};
constexpr IntKey kRecommendationDate = clampedKey("lastRecommendFriendsDate");
// The stored number has the opposite sense of the flag: zero or less reads as true, a positive
// number as false.
constexpr FlagKey kAcceptsInvitations{"isCanReciveActivityInvitation", true, TrueIf::NotPositive, Effect::None};

std::string saveIdOf(const Ptr<Dictionary>& record) { return record->getString(friend_field::kSaveId); }

/// The server describes a player as "name,icon,type".
Ptr<Dictionary> recommendedRecord(const std::string& saveId, const std::string& description) {
    auto pieces = GameUtils::split(description, ",");
    // Brings the list to exactly three pieces, so the indexes below exist. "Bo,4,saveId" gives
    // name Bo, icon 4 and type saveId; "Bo" alone gives an empty icon and type.
    pieces.resize(3);
    auto record = makeFriendRecord({.saveId = saveId, .type = pieces[2], .name = pieces[0]});
    // The icon arrives as text, so it replaces the one that makeFriendRecord derived from the
    // number.
    record->setString(friend_field::kIcon, pieces[1]);
    return record;
}

}  // namespace

Invitations::Invitations() : recommendFriends_(kRecommended) {}

void Invitations::readRecommendFriendsDate() { recommendFriends_.reload(save()); }
void Invitations::saveRecommendFriendsDate() { recommendFriends_.store(save()); }

void Invitations::getRecommendFriends(Dictionary* reply) {
    auto& recommended = recommendFriends_.records(save());
    recommended.clear();
    // A reply without "total" ends here with the list in memory empty and nothing stored.
    if (reply && !reply->contains("total")) return;

    const Fields answer(reply);
    for (const Fields& player : recordsIn(answer.find<Array>("range"))) {
        const std::string saveId = toText(player.number("uid"));
        // "range" lists the players and "legacy" holds their descriptions under the same uid as
        // text. A player without a description is passed over.
        const std::string description = answer.child("legacy").text(saveId);
        if (!description.empty()) recommended.push_back(recommendedRecord(saveId, description));
    }
    checkRecommendFriends();
}

void Invitations::checkRecommendFriends() {
    const int me = getSaveId();
    auto& recommended = recommendFriends_.records(save());
    // Ids are compared as numbers here, though the records hold them as text.
    std::erase_if(recommended, [&](const auto& record) {
        const int id = leadingInt(saveIdOf(record));
        return id == me || hasFriendNumbered(id);
    });
    // Cutting comes after the filter, so dropped players take up no places. If 55 remain, the
    // first 40 stay.
    if (std::ssize(recommended) > getMaxRecommendNum()) recommended.resize(getMaxRecommendNum());
    // With nothing left no store takes place, so this call does not overwrite the stored list with
    // an empty one.
    if (!recommended.empty()) saveRecommendFriendsDate();
}

bool Invitations::delRecommendFriendsDate(int saveId) {
    auto& recommended = recommendFriends_.records(save());
    // The number is turned into text to match the stored form. Only the first match is removed,
    // and without a match nothing is saved.
    const auto found = std::ranges::find(recommended, toText(saveId), saveIdOf);
    if (found == recommended.end()) return false;
    recommended.erase(found);
    saveRecommendFriendsDate();
    saveGame();
    return true;
}

int Invitations::getLastRecommendFriendsDate() { return save().read(kRecommendationDate); }
void Invitations::setLastRecommendFriendsDate(int date) { save().write(kRecommendationDate, date); }
int Invitations::getMaxApplyFriendNum() { return isTopVip() ? 100 : 50; }

Dictionary* Invitations::getInvitingFriends() { return &save().ensure<Dictionary>("invitingFriends"); }
Dictionary* Invitations::getInvitedFriends() { return &save().ensure<Dictionary>("invitedFriends"); }

void Invitations::addInvitingFriend(const std::string& saveId) {
    // An id that is already listed keeps its entry, but addSaveExp below runs in both cases.
    if (!getInvitingFriends()->contains(saveId)) getInvitingFriends()->setInt(saveId, 1);
    addSaveExp();
}

void Invitations::checkInvitedFriend(const std::string& invited, const std::string& inviter) {
    // The invited player is the key and the inviter the value, so each invited player has one
    // inviter. Inviters who are not among the inviting friends are ignored.
    if (getInvitingFriends()->contains(inviter)) getInvitedFriends()->setString(invited, inviter);
}

bool Invitations::getIsCanReciveActivityInvitation() { return save().read(kAcceptsInvitations); }
void Invitations::setIsCanReciveActivityInvitation(bool allowed) { save().write(kAcceptsInvitations, allowed); }

void Invitations::startFacebookShare(kShareTypeIndex /*type*/) {
    if (!SNSFunction_isFacebookConnected()) SNSFunction_connectFacebookAndInvite();
}

}  // namespace quorrix
