/*
 * Translates between save ids and social ids by pairing two lists by position: the platform's
 * friend list and facebookSaveIds_. An index found in one is used in the other, so both must keep
 * the same order. resolveFriend tries both directions to find out which kind of id it was given.
 */
#include "data/records/friends/FriendIds.h"

#include <algorithm>

#include "data/records/friends/FriendRecord.h"
#include "data/store/SaveView.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr char kRememberedId[] = "tempfid";
constexpr IntKey kRememberedType{"tempftype", 4, Effect::None};

}  // namespace

std::string FriendIds::myFid() { return SNSFunction_getFacebookUid().value_or(""); }
std::optional<std::string> FriendIds::getFacebookSaveId(int index) const { return elementOr(facebookSaveIds_, index); }

std::optional<std::string> FriendIds::getSaveIdUseFid(const std::string& fid) const {
    const auto friends = socialFriends();
    for (int i = 0; i < std::ssize(friends); ++i) {
        // The friend may be found and the answer still be empty, when the save id at that position
        // is a gap or the list is shorter.
        if (friends[i].findText(friend_field::kSocialId) == fid) return getFacebookSaveId(i);
    }
    return std::nullopt;
}

std::optional<std::string> FriendIds::getFidUseSaveId(const std::string& saveId) {
    if (!SNSFunction_isFacebookConnected()) return std::nullopt;
    if (saveId == getSaveIDStr()) return myFid();
    const auto friends = socialFriends();
    for (int i = 0; i < std::ssize(friends); ++i) {
        if (auto fid = friends[i].findText(friend_field::kSocialId); fid && getFacebookSaveId(i) == saveId) return fid;
    }
    return std::nullopt;
}

int FriendIds::getIdType(const std::string& id) {
    // The id is wrapped in an optional so that it can be compared with the list's elements; gaps
    // never match.
    return SNSFunction_isFacebookConnected() &&
           (id == getSaveIDStr() || id == myFid() || std::ranges::count(facebookSaveIds_, std::optional(id)) > 0);
}

FriendIds::ResolvedId FriendIds::resolveFriend(const std::string& id) {
    const auto fid = getFidUseSaveId(id);
    const auto saveId = getSaveIdUseFid(id);
    // Suppose the social friend "77" has the save id "12". Given "12", the first lookup yields
    // "77" and the result is 77 with 12. Given "77", only the second lookup succeeds, so the id
    // itself is the fid and the result is the same. An id that neither lookup knows is taken as a
    // save id without an fid.
    return {saveId && !fid ? id : fid, saveId.value_or(id)};
}

void FriendIds::setFid(int fid, int type) {
    save().set(kRememberedId, toText(fid));
    save().write(kRememberedType, type);
}

Ptr<Array> FriendIds::getFid() {
    auto remembered = make<Array>();
    // The order matters to callers: the id comes first, "0" when none is remembered, and then the
    // type.
    remembered->append(make<String>(save().findText(kRememberedId).value_or("0")));
    remembered->append(make<Number>(save().read(kRememberedType)));
    return remembered;
}

}  // namespace quorrix
