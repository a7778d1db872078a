/*
 * Turns the cloud mailbox into friends, ice cream agreements and a list of hearts, and keeps the
 * operators' gifts in the save. readSeverData fetches the mailbox, getMessage parses it into
 * messages_, and applyMessage acts on the types it handles, whose texts are then sent back for
 * deletion. Hearts are left in the mailbox, and getSendHeartMessages picks them from messages_, so
 * it knows only the last reply that getMessage took. Gifts follow a separate path through gifts_.
 */
#include "data/records/friends/Mailbox.h"

#include "cloud/Reply.h"
#include "cloud/UserDocumentManager.h"
#include "data/GameUtils.h"
#include "data/JsonConverter.h"
#include "data/records/friends/FriendRecord.h"
#include "data/store/Calendar.h"
#include "data/store/ListLayout.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

using Gift = messageGMStruct;

// clang-format off
constexpr RecordField<Gift> kGiftFields[] = {
    {"messageVer", &Gift::messageVer},   {"gameVer", &Gift::gameVer}, {"messageStr", &Gift::messageStr},
    {"rewardType1", &Gift::rewardType1}, {"rewardNum1", &Gift::rewardNum1},
    {"rewardType2", &Gift::rewardType2}, {"rewardNum2", &Gift::rewardNum2},
    {"rewardType3", &Gift::rewardType3}, {"rewardNum3", &Gift::rewardNum3},
};
// clang-format on
constexpr ListLayout<Gift> kGifts{"messageGMOwnDate", "messageGMOwnDate_sum", Effect::Count | Effect::Save,
                                  kGiftFields};
constexpr IntKey kGiftVersion{"messageGMVer", 0, Effect::Count};

constexpr char kFriendRequest[] = "mustFriend";
constexpr char kIceCreamAgreement[] = "agreeIcecream";
constexpr char kHeart[] = "gift";

// Has to match the members of Message, which parseMessage fills from the indexes 0 to 4.
constexpr size_t kMessageFieldCount = 5;
constexpr int kActivityPerAgreement = 2;
constexpr int kHeartLifeDays = 30;
/// Hearts up to this date were sent in an older form.
constexpr int kLastLegacyHeartDate = 160405;

/// A run of separators counts as one, and whatever follows the last field is dropped.
std::vector<std::string> fieldsOf(const std::string& text) {
    // "7__mustFriend_160501_3_Bo_x" becomes 7, mustFriend, 160501, 3 and Bo: the double separator
    // yields an empty piece that is erased, and x is the sixth field.
    auto fields = GameUtils::split(text, "_");
    std::erase(fields, "");
    if (fields.size() > kMessageFieldCount) fields.resize(kMessageFieldCount);
    return fields;
}

// The id doubles as the name. The dates and the type keep the initial values of the struct.
friendDateBySaveIdStruct newFriend(const std::string& saveId, int icon) {
    return {.saveId = saveId, .iconId = icon, .name = saveId};
}

}  // namespace

Mailbox::Mailbox() : gifts_(kGifts) {}

// Other players' messages

void Mailbox::readSeverData() {
    // The callback uses this object when the reply comes, so the mailbox must still exist then.
    // After a failed query the messages of the last reply stay.
    UserDocumentManager::getInstance()->queryMessageData([this](int status, Dictionary* reply) {
        if (status == kStatusOk) getMessage(reply);
    });
}

Mailbox::Message Mailbox::parseMessage(const std::string& text) {
    // Pads a short text: "12_gift" gives a sender and a type, and the other three fields are
    // empty.
    auto fields = fieldsOf(text);
    fields.resize(kMessageFieldCount);
    return {fields[0], fields[1], fields[2], fields[3], fields[4]};
}

void Mailbox::getMessage(Dictionary* reply) {
    // Clearing first means that a reply without a list leaves no messages, and nothing is deleted
    // on the server.
    messages_.clear();
    std::vector<std::string> handled;
    const auto* list = Fields(reply).find<Array>("list");
    for (int i = 0; list && i < list->size(); ++i) {
        const auto* text = list->at<String>(i);
        if (!text) continue;
        messages_.push_back(parseMessage(text->value()));
        // The deletion names a message by its cleaned fields, not by the text as received, so
        // "7__mustFriend" is sent as "7_mustFriend".
        if (applyMessage(messages_.back())) handled.push_back(join(fieldsOf(text->value()), "_"));
    }
    // One request covers the whole batch, with the messages parted by commas.
    if (!handled.empty()) UserDocumentManager::getInstance()->delMessageData(join(handled, ","), {});
}

bool Mailbox::applyMessage(const Message& message) {
    const int icon = leadingInt(message.payload);
    if (message.type == kFriendRequest) {
        addFriendsDataBySaveId(newFriend(message.sender, icon));
        return true;
    }
    // Hearts and unknown types end here. The false keeps them out of the deletion, so they remain
    // on the server.
    if (message.type != kIceCreamAgreement) return false;
    addFriendAgreeIcecreamData({.saveId = message.sender, .iconId = icon});
    // The activity rises with every agreement message, even if the friend is already on the
    // agreement list and the line above changed nothing.
    addFriendActive(message.sender, kActivityPerAgreement);
    saveGame();
    return true;
}

Ptr<Array> Mailbox::getSendHeartMessages() const {
    auto hearts = make<Array>();
    for (const Message& message : messages_) {
        const int date = leadingInt(message.date);
        // The limit itself is excluded: a heart of 160405 is left out, one of 160406 goes on to
        // the age check.
        if (message.type != kHeart || date <= kLastLegacyHeartDate) continue;
        // A heart of 29 days is still listed, one of 30 is not.
        if (Calendar::getDiffDayNum(date, Calendar::getCurDate()) >= kHeartLifeDays) continue;
        const Fields heart(make<Dictionary>());
        heart.set("curSaveId", message.sender);
        heart.set("type", message.type);
        heart.set("time", message.date);
        heart.set("message", message.payload);
        heart.set("name", message.name);
        hearts->append(heart.dictionary());
    }
    return hearts;
}

void Mailbox::addFriendEachOther(const std::string& saveId) {
    auto* cloud = UserDocumentManager::getInstance();
    addRequestSaveId(saveId);
    const std::string me = getSaveIDStr();
    // The player's own icon travels with the request, since applyMessage on the other side reads
    // the icon from the payload.
    cloud->addMessageData(me, saveId, kFriendRequest, toText(Calendar::getCurDate()), toText(getHeadId()), me, {});
    // Enters the friend at once with the default icon, without waiting for the query below. The
    // callback passes the same id again with the icon from the reply, and it copies saveId because
    // it may run after this method has returned.
    addFriendsDataBySaveId(newFriend(saveId, kDefaultIcon));
    cloud->query_saveID(friend_field::kIcon, saveId, [this, saveId](int, Dictionary* reply) {
        addFriendsDataBySaveId(newFriend(saveId, getIconData(reply)));
    });
}

int Mailbox::getIconData(Dictionary* reply) {
    const Fields answer(reply);
    // A uid that reads as 0 counts as no answer about a player.
    if (answer.number("uid") == 0) return kDefaultIcon;
    // "val" is itself JSON in text form, so it is parsed a second time. With an iconId of "7" in
    // it the result is 7.
    const auto icon = Fields(JsonConverter::dictionaryFrom(answer.text("val"))).findText(friend_field::kIcon);
    return icon ? leadingInt(*icon) : kDefaultIcon;
}

// The operators' gifts

void Mailbox::readMessageGMWonDate() { gifts_.reload(save()); }
void Mailbox::saveMessageGMWonDate() { gifts_.store(save()); }
int Mailbox::getMessageGMVer() { return save().read(kGiftVersion); }
void Mailbox::setMessageGMVer(int version) { save().write(kGiftVersion, version); }

void Mailbox::addMessageGMOwn(int amount, const std::string& text) {
    // The gift takes the number after the stored version, 5 if 4 is stored. The stored version
    // does not move here; that is left to setMessageGMVer.
    gifts_.records(save()).push_back({.messageVer = saturatingAdd(getMessageGMVer(), 1),
                                      .gameVer = SNSFunction_getVersionInfo().value_or(""),
                                      .messageStr = text,
                                      .rewardNum3 = amount});
    saveMessageGMWonDate();
    saveGame();
}

Ptr<Array> Mailbox::getRequestFriendMessages() {
    auto entries = make<Array>();
    for (const Gift& gift : gifts_.records(save())) {
        auto entry = make<Dictionary>();
        for (const auto& field : kGiftFields) {
            // A field's member may be a text or a number, and the visit handles both. A field
            // added to kGiftFields shows up here without further work.
            std::visit([&](auto member) { entry->setString(field.key, toText(gift.*member)); }, field.member);
        }
        entry->remove("messageStr");
        entry->setString("type", "messageGMOwn");
        entries->append(entry);
    }
    return entries;
}

}  // namespace quorrix
