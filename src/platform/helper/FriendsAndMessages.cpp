/*
 * Implements the part of OBJCHelper that deals with friends, gift messages, requests and the feed.
 * Delivered friend lists and messages are kept in member arrays, which the queries filter and
 * acceptFBRequest empties of its selected entries. A request with a callback is stored under a
 * fresh id, sent out with that id, and finished when processCallbackFunc0 brings the id back. The
 * feed uses a single remembered callback instead of ids.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "data/GVDataManager.h"
#include "data/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "platform/OBJCHelper.h"
#include "platform/XRequestCallbackManager.h"
#include "platform/calls/CalendarCalls.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/calls/SocialCalls.h"
#include "platform/calls/StorageCalls.h"
#include "platform/facade/Social.h"

namespace quorrix {
namespace {

constexpr std::string_view kLifeGiven = "gift";
constexpr std::string_view kLifeWanted = "need";
constexpr int kInvitationMessage = 3;
// Shorter ids count as no user, so an empty id and a single character such as "0" are both
// refused.
constexpr size_t kShortestUserId = 2;

/// A snapshot, so that the list may change while the entries are worked through.
std::vector<Ptr<Dictionary>> dictionariesOf(const Array& list) {
    std::vector<Ptr<Dictionary>> dictionaries;
    for (int i = 0; i < list.size(); ++i) {
        // Entries of another type are skipped, and each Ptr keeps its dictionary alive even if the
        // list drops it.
        if (Dictionary* entry = list.at<Dictionary>(i)) dictionaries.emplace_back(entry);
    }
    return dictionaries;
}

void replaceFriends(Array& list, const Array& delivered) {
    // Must come before clear(): if both arguments are the same array, clearing first would lose
    // the entries about to be copied.
    const std::vector<Ptr<Dictionary>> friends = dictionariesOf(delivered);
    list.clear();
    for (const Ptr<Dictionary>& entry : friends) list.append(entry);
}

// Puts the comma in front of later items only: "12" and then "34" give "12,34", with no comma at
// either end.
void appendToCommaList(std::string& list, const std::string& item) { list += list.empty() ? item : "," + item; }

/// Takes the messages whose "select" is set out of the list.
std::vector<Ptr<Dictionary>> takeSelected(Array& messages) {
    std::vector<Ptr<Dictionary>> selected;
    // The index stands still after a removal, since the next entry moves into the freed place.
    // With A and B selected in A, B, C, both are taken at index 0.
    for (int i = 0; i < messages.size();) {
        Dictionary* message = messages.at<Dictionary>(i);
        if (message != nullptr && message->getInt("select") != 0) {
            // Takes a reference before removeAt, which might otherwise release the message.
            selected.emplace_back(message);
            messages.removeAt(i);
        } else {
            ++i;
        }
    }
    return selected;
}

}  // namespace

// Friends

void OBJCHelper::onFacebookGetFrds(const Array* friends) {
    if (friends == nullptr) return;
    // Set for an empty list too, which tells "no friends" apart from "no answer yet". A null list
    // changes neither the flag nor the old entries.
    friendsReceived_ = true;
    replaceFriends(*friendList_, *friends);
}

void OBJCHelper::onFacebookGetInviteFrds(const Array* friends) {
    if (friends == nullptr) return;
    inviteFriendsReceived_ = true;
    replaceFriends(*inviteFriendList_, *friends);
}

std::string OBJCHelper::getAllFBFrdsIDs() const {
    std::string ids;
    for (const Ptr<Dictionary>& entry : dictionariesOf(*friendList_)) {
        // Friends without a string id are left out, so the list has no empty places.
        if (const String* id = entry->get<String>("id")) appendToCommaList(ids, id->value());
    }
    return ids;
}

Ptr<Array> OBJCHelper::getOnlySendHeartFriends() const {
    GVDataManager& data = *GVDataManager::sharedManager();
    auto candidates = make<Array>();
    for (const Ptr<Dictionary>& entry : dictionariesOf(*friendList_)) {
        // Only a send date before the current one qualifies; a friend already served on the
        // current date is left out.
        if (data.getFbFriendSendDate(entry->getString("id")) < data.getCurDate()) {
            candidates->append(entry);
        } else {
            log::debug("嘿嘿 你发过啦 不能再发啦！");
        }
    }
    return candidates;
}

OptionalText OBJCHelper::getFBFrdNameWithId(const char* id) const {
    for (const Ptr<Dictionary>& entry : dictionariesOf(*friendList_)) {
        // A null id matches nobody. The first match decides, and the result is still empty if that
        // friend has no "first_name".
        if (id != nullptr && entry->findString("id") == id) return entry->findString("first_name");
    }
    return std::nullopt;
}

// Asks the platform layer rather than friendList_, and turns a missing name into an empty string.
std::string OBJCHelper::getFrdName(const char* id) { return SNSGameHelper_getFBNameWithId(id).value_or(""); }
int OBJCHelper::facebookFrdCount() { return SNSGameHelper_facebookFrdCount(); }
void OBJCHelper::inviteFBFriends() { SNSGameHelper_fbInvite(); }
void OBJCHelper::onEnterInvite() { SNSGameHelper_onEnterInvite(); }

bool OBJCHelper::isFrdInvited(const char* friendId) {
    // Any positive value counts as invited; isFrdMsgEnable compares the same kind of value with
    // the clock instead.
    return SNSGameHelper_getSendMsgInterval(friendId, kInvitationMessage) > 0;
}

bool OBJCHelper::isFrdMsgEnable(const char* friendId, int kind) {
    // The moment itself is allowed: at time 500 a value of 500 passes and 501 does not.
    return nullIfEmpty(friendId) && SNSGameHelper_getCurrentTime() >= SNSGameHelper_getSendMsgInterval(friendId, kind);
}

// Messages

void OBJCHelper::addFBMessage(const char* messageId, const char* uid, const char* data, const char* message,
                              const char* name) {
    // These three are required, and a message lacking one is dropped. The message id and text are
    // optional and leave no key behind when null.
    if (uid == nullptr || data == nullptr || name == nullptr) return;
    auto entry = make<Dictionary>();
    if (messageId) entry->setString("msgid", messageId);
    entry->setString("uid", uid);
    entry->setString("data", data);
    if (message) entry->setString("message", message);
    entry->setString("name", name);
    messageList_->append(entry);
}

void OBJCHelper::clearFBMessage() { messageList_->clear(); }
bool OBJCHelper::getFacebookMessages(bool refresh) { return SNSGameHelper_getFacebookMessages(refresh); }

// The result shares its dictionaries with messageList_, so setting "select" on one of them marks
// it for acceptFBRequest.
Ptr<Array> OBJCHelper::getAcceptAndSendHeartFriends() const {
    auto gifts = make<Array>();
    for (const Ptr<Dictionary>& message : dictionariesOf(*messageList_)) {
        if (message->getString("data") == kLifeGiven) gifts->append(message);
    }
    return gifts;
}

void OBJCHelper::acceptFBRequest() {
    GVDataManager* store = GVDataManager::sharedManager();
    std::string askers;
    // Selected messages leave the list before they are handled, so a second accept cannot count
    // them again.
    for (const Ptr<Dictionary>& message : takeSelected(*messageList_)) {
        const std::string uid = message->getString("uid");
        const std::string kind = message->getString("data");
        SNSGameHelper_addFBMsgCheckTimes(uid.c_str(), kind.c_str());
        // Stops at the largest value instead of overflowing.
        if (kind == kLifeGiven) store->setLifeNum(saturatingAdd(store->getLifeNum(), 1));
        if (kind == kLifeWanted) appendToCommaList(askers, uid);
        if (const String* id = message->get<String>("msgid")) SNSGameHelper_deleteAppRequest(id->value().c_str());
    }
    // All askers are served by one call, such as "12,34", and nothing is sent if nobody asked.
    if (!askers.empty()) sendLifeToFriend(askers.c_str());
    store->updateStatusBar();
}

// Requests

void OBJCHelper::Receiver::call(Ref* argument) const {
    // The callback is skipped once its target is gone. Otherwise `held` keeps the target alive
    // until the callback returns.
    if (const Ptr<Ref> held = target.lock()) notify(callback, argument);
}

int OBJCHelper::addRequest(t_reqInfo request) {
    requests_.emplace(++lastRequestId_, std::move(request));
    return lastRequestId_;
}

bool OBJCHelper::postRequest(Ref* target, TargetCallback callback, kPostRequestType kind, Ptr<Dictionary> extra) {
    // Checked before anything is stored, so a refused request leaves no entry waiting.
    if (getUID().value_or("").size() < kShortestUserId || !SNSFunction_isFacebookConnected()) return false;
    OptionalText position;
    if (kind == kPostRequestType::PlayerPosition) {
        const LevelSelection& selection = GVDataManager::sharedManager()->getLevelSelection();
        // World 2, level 5 and quest 1 give "2-5-1". The dictionary built next replaces any
        // `extra` from the caller.
        position = concat(selection.world, "-", selection.level, "-", selection.quest);
        extra = make<Dictionary>();
        extra->setInt("world", selection.world);
        extra->setInt("level", selection.level);
        extra->setInt("quest", selection.quest);
    }
    // Stored before it is sent, so that an answer arriving during the send already finds its
    // entry.
    const int id = addRequest({{target, std::move(callback)}, kind, std::move(extra)});
    return SNSGameHelper_postRequest(id, int(kind), charsOf(position), 0);
}

void OBJCHelper::sendLifeToFriend(const char* ids) {
    // No request is stored for this form, so nobody is told when it finishes.
    SNSGameHelper_sendLifeToFriend(XRequestCallbackManager::kNoRequest, ids);
}

void OBJCHelper::sendLifeToFriend(const char* ids, Ref* target, TargetCallback callback) {
    const int id = addRequest({{target, std::move(callback)}, kPostRequestType::SendLife, nullptr});
    SNSGameHelper_sendLifeToFriend(id, ids);
}

void OBJCHelper::askLifeFromFriend() { SNSGameHelper_fbAskForLife(); }

void OBJCHelper::processCallbackFunc0(int id) {
    // Takes the entry out before running the callback, which may therefore add requests of its
    // own. An unknown id, or one already answered, does nothing.
    if (const auto request = requests_.extract(id)) request.mapped().receiver.call(nullptr);
}

// The feed

void OBJCHelper::publishFacebookFeed(const std::string& name, const std::string& description,
                                     const std::string& picture, IntCallback done) {
    // Remembered before publishing, so an immediate answer reaches the new callback and not the
    // previous one.
    publishCallback_ = std::move(done);
    auto feed = make<Dictionary>();
    feed->setString("name", name);
    feed->setString("description", description);
    feed->setString("caption", "Quell Mire");
    feed->setString("link", concat("https://", settings::kFeedHost, "/quellmire/feed.html"));
    feed->setString("picture", picture);
    SNSGameHelper_publishFeed(JsonConverter::strFrom(feed).c_str());
}

// Passes the number to the callback that publishFacebookFeed stored.
void OBJCHelper::addWeekGameTimes(int count) { notify(publishCallback_, count); }

void OBJCHelper::publicFBPassLevel(const char* first, const char* second, int value) {
    SNSGameHelper_publicFBPassLevel(first, second, value);
}

void OBJCHelper::publicFBDailyBonus(const Array* bonus) {
    // Position 0 holds the kind and position 1 the amount; if either is not a Number, nothing is
    // published.
    const Number* kind = bonus ? bonus->at<Number>(0) : nullptr;
    const Number* amount = bonus ? bonus->at<Number>(1) : nullptr;
    if (kind == nullptr || amount == nullptr) return;
    // The kind picks the text key, so 4 looks up "V100_BOOSTER_4".
    const std::string booster = GVDataManager::getLocalizedString(concat("V100_BOOSTER_", kind->intValue()));
    SNSGameHelper_publicFBDailyBonus(booster.c_str(), kind->intValue(), amount->intValue());
}

}  // namespace quorrix
