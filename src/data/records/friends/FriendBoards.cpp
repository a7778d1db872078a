/*
 * Answers for the rows of the score boards and the world map who a friend is, what to call them
 * and which picture to show. A level row's id may be of either kind, so an index goes through
 * getFriendsUid and friendAt to resolveFriend, and whether the result has an fid then decides
 * between the social network's data and the friend records in the save. The server's replies about
 * friends are kept apart from the boards, in a dictionary in memory.
 */
#include "data/records/friends/FriendBoards.h"

#include <algorithm>

#include "data/records/friends/FriendRecord.h"
#include "data/store/Calendar.h"
#include "data/store/LocalSettings.h"
#include "engine/base/Text.h"
#include "engine/display/Sprite.h"
#include "engine/draw/SpriteSheets.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

constexpr char kAvatarSheet[] = "UIUniversal01.plist";
constexpr char kPlaceholderFrame[] = "FB_profileimage.png";
constexpr int kAvatarCount = 6;

constexpr char kMapData[] = "mapdata";
constexpr char kList[] = "list";

bool isConnected() { return SNSFunction_isFacebookConnected(); }

Ptr<Sprite> placeholderPicture() {
    SpriteSheets::instance().load(kAvatarSheet);
    return Sprite::create(kPlaceholderFrame);
}

/// Icons are numbered from 1.
Ptr<Sprite> avatarPicture(int icon) {
    // Shifts to the zero-based types of getFriendIcon: icon 1 becomes type 0, while icon 0 and
    // icon 7 both give no picture.
    const SpriteFrame* frame = icon >= 1 ? FriendBoards::getFriendIcon(icon - 1) : nullptr;
    return frame ? make<Sprite>(frame) : nullptr;
}

}  // namespace

// The selected level's board

int FriendBoards::getFriendsNumInLevel() const { return static_cast<int>(boards_.level.size()); }
int FriendBoards::getFriendsScore(int index) const { return elementOr(boards_.level, index).score; }

std::optional<std::string> FriendBoards::getFriendsUid(int index) const {
    const BoardEntry* entry = findAt(boards_.level, index);
    return entry ? std::optional(entry->fid) : std::nullopt;
}

std::optional<FriendBoards::ResolvedId> FriendBoards::friendAt(int index) {
    const auto id = getFriendsUid(index);
    return id ? std::optional(resolveFriend(*id)) : std::nullopt;
}

bool FriendBoards::isPlayer(const ResolvedId& ids) {
    // While connected, the player's own save id resolves to their fid, so the first comparison
    // finds them; offline no such fid is found and the save id decides.
    return ids.fid ? ids.fid == myFid() : ids.saveId == getSaveIDStr();
}

std::optional<std::string> FriendBoards::getFriendsName(int index) {
    const auto ids = friendAt(index);
    if (!ids) return std::nullopt;
    // Without an fid there is no name to look up, so the save id itself is shown: 123 becomes
    // "ID:123".
    if (!ids->fid) return fill("ID:%s", ids->saveId);
    return isPlayer(*ids) ? SNSFunction_getFacebookUsername() : getFriendName(*ids->fid);
}

Ptr<Sprite> FriendBoards::getFriendsIcon(int index) {
    const auto ids = friendAt(index);
    if (!ids) return nullptr;
    // The player is handled apart because pictureOf would look for their icon among the friend
    // records, while their own choice comes from getHeadId.
    if (!isPlayer(*ids)) return pictureOf(*ids);
    return ids->fid ? getMyFacebookIcon() : avatarPicture(getHeadId());
}

int FriendBoards::getFriendState(int index) {
    const auto ids = friendAt(index);
    if (!ids) return kHeartNotSent;
    if (isPlayer(*ids)) return kIsThePlayer;
    // A friend without a record has the date -1, which is before today and so reads as not sent.
    return lastHeartDate(*ids) >= Calendar::getCurDate() ? kHeartSentToday : kHeartNotSent;
}

void FriendBoards::giveFriendHeart(int index) {
    const auto ids = friendAt(index);
    if (!ids) return;
    // The date is stored by the same split that lastHeartDate reads it back with. If the two
    // differed, getFriendState would go on showing the heart as not sent.
    if (ids->fid) {
        addFbFriendsSendData({.uid = *ids->fid, .sendDate = Calendar::getCurDate()});
    } else {
        setSendTimeBySaveId(ids->saveId, Calendar::getCurDate());
    }
    // Plain indexing is within range here, since friendAt has already found the row.
    addFriendActive(boards_.level[index].fid, 1);
    saveGame();
}

int FriendBoards::getRankInFriends() {
    if (!isConnected()) return -1;
    const int mine = getHighscore();
    // Relies on the board being sorted best first. With rows of 900, 700 and 500, a score of 700
    // stops at the second row and ranks 2, so a tie goes to the player; a score of 100 passes all
    // the rows and ranks 4.
    const auto beaten = std::ranges::find_if(boards_.level, [mine](const auto& entry) { return entry.score <= mine; });
    return static_cast<int>(beaten - boards_.level.begin()) + 1;
}

bool FriendBoards::getIsHaveThisSaveIdInFLD(const std::string& id) {
    const ResolvedId ids = resolveFriend(id);
    const std::string target = ids.fid.value_or(ids.saveId);
    return std::ranges::any_of(boards_.level, [&](const BoardEntry& entry) {
        // A row without a tarId cannot match, even when its fid equals the id.
        return entry.tarId && (entry.tarId == target || entry.fid == id);
    });
}

// The other boards

bool FriendBoards::getIsHaveThisSaveIdInFCC(const std::string& id) const {
    return std::ranges::count(boards_.contacts, id, &BoardEntry::fid) > 0;
}

int FriendBoards::getWeekFriendScore(int index) const {
    return isConnected() ? elementOr(boards_.week, index).score : -1;
}

Ptr<Sprite> FriendBoards::getWeekFriendsIcon(int index) const {
    const BoardEntry* entry = findAt(boards_.week, index);
    return entry && isConnected() ? getFriendIconByUid(entry->fid) : nullptr;
}

Ptr<Sprite> FriendBoards::getHolidayFriendsIcon(int index) { return isConnected() ? getFriendsIcon(index) : nullptr; }

std::optional<std::string> FriendBoards::getFriendInWorldUid(int world, int level) const {
    std::optional<std::string> leader;
    // Starting from 0 and skipping equal scores means that a row with no score, or a score of 0,
    // never leads, and that the first of two tied rows wins. The rows may come in any order.
    int best = 0;
    for (const BoardEntry& entry : boards_.world) {
        if (entry.position != LevelPosition{world, level} || entry.score <= best) continue;
        best = entry.score;
        leader = entry.fid;
    }
    return leader;
}

Ptr<Sprite> FriendBoards::getFriendInWorldIcon(int world, int level) {
    const auto leader = getFriendInWorldUid(world, level);
    return leader ? pictureOf(resolveFriend(*leader)) : nullptr;
}

// Names and pictures

std::string FriendBoards::getFriendName(const std::string& fid) {
    for (const Fields& entry : socialFriends()) {
        // An entry without a social id matches nothing, not even an empty fid.
        if (entry.findText(friend_field::kSocialId) == fid) return entry.text(friend_field::kName);
    }
    return {};
}

SpriteFrame* FriendBoards::getFriendIcon(int type) {
    if (type < 0 || type >= kAvatarCount) return nullptr;
    SpriteSheets::instance().load(kAvatarSheet);
    // The frame is named by its sheet and its file, with files numbered from 1: type 0 ends in
    // "defaultavatar01.png" and type 5 in "defaultavatar06.png".
    return SpriteSheets::instance().frame(concat(kAvatarSheet, "|defaultavatar0", type + 1, ".png"));
}

Ptr<Sprite> FriendBoards::getFriendIconByUid(const std::string& fid) {
    const auto path = SNSFunction_getFacebookIcon(fid.c_str());
    // No path at all gives null; the placeholder stands in only when a path is known but its file
    // is not there yet.
    if (!path) return nullptr;
    return LocalSettings::isFileExist(*path) ? Sprite::create(*path) : placeholderPicture();
}

Ptr<Sprite> FriendBoards::getMyFacebookIcon() {
    return isConnected() ? getFriendIconByUid(myFid()) : placeholderPicture();
}

Ptr<Sprite> FriendBoards::pictureOf(const ResolvedId& ids) {
    return ids.fid ? getFriendIconByUid(*ids.fid) : avatarPicture(getIconIdBySaveId(ids.saveId));
}

// The server's replies

void FriendBoards::setIsReadFacebookSuccess(int index, bool success) {
    if (bool* flag = findAt(readSuccess_, index)) *flag = success;
}

Dictionary* FriendBoards::getFrdMapDic() { return friendDictionary_->get<Dictionary>(kMapData); }

void FriendBoards::setFrdMapDic(Dictionary* map) {
    // A null map is ignored, so the last good reply stays in place.
    if (map) friendDictionary_->set(kMapData, map);
}

void FriendBoards::insertFrdMapDic(Dictionary* entry) {
    // Entries are dropped until setFrdMapDic has stored a map; the list inside the map is created
    // when it is missing.
    if (const Fields map(getFrdMapDic()); map && entry) map.ensure<Array>(kList).append(entry);
}

Ref* FriendBoards::getFrdLevelDic() {
    const LevelSelection& selected = getLevelSelection();
    // Looks under the level selected now, so the answer changes with the selection and is null
    // until a reply for that level has been stored.
    return friendDictionary_->get(levelKey(selected.world, selected.level, selected.quest));
}

void FriendBoards::setFrdLevelDic(Dictionary* reply) {
    Ref* list = Fields(reply).find(kList);
    const Fields request = Fields(reply).child("userobject");
    const auto world = request.findNumber("world");
    const auto level = request.findNumber("level");
    const auto quest = request.findNumber("quest");
    // The key comes from the level that the reply itself names, not from the current selection, so
    // a reply that arrives after the player has moved on is still filed under its own level. A
    // reply that lacks the list or one of the three numbers stores nothing. A quest value of 1
    // marks a quest level, and other numbers an ordinary one.
    if (list && world && level && quest) friendDictionary_->set(levelKey(*world, *level, quest == 1), list);
}

}  // namespace quorrix
