#pragma once

#include <string>
#include <vector>

#include "data/records/friends/FriendList.h"
#include "data/store/CountedList.h"

namespace quorrix {

/// A gift from the operators. The initial values stand in for a record that the save has lost.
struct messageGMStruct {
    int messageVer = 0;
    std::string gameVer = "1.4.2";
    std::string messageStr = "hello";
    std::string rewardType1 = "Dia";
    int rewardNum1 = 0;
    std::string rewardType2 = "Dia";
    int rewardNum2 = 0;
    std::string rewardType3 = "Dia";
    int rewardNum3 = 0;
};

/// Messages from other players, which wait in the cloud, and gifts from the operators, which are kept in the save.
class Mailbox : public virtual FriendList {
public:
    /// Fetches the cloud mailbox and hands a successful reply to `getMessage`.
    void readSeverData();
    /// Applies the friend messages of a mailbox and has the server delete them.
    void getMessage(Dictionary* reply);
    /// The hearts in that mailbox that are less than 30 days old.
    Ptr<Array> getSendHeartMessages() const;
    /// Adds the friend here, leaves them a message that does the same on their side, and asks for their icon.
    void addFriendEachOther(const std::string& saveId);
    /// The icon in a reply to that question, or 1.
    static int getIconData(Dictionary* reply);

    void readMessageGMWonDate();
    void saveMessageGMWonDate();
    void addMessageGMOwn(int amount, const std::string& text);
    int getMessageGMVer();
    void setMessageGMVer(int version);
    /// The operators' gifts as dictionaries of texts.
    Ptr<Array> getRequestFriendMessages();
    static void delMessage(const std::string& /*message*/) {}

protected:
    Mailbox();

private:
    /// The fields that a short text lacks are empty.
    struct Message {
        std::string sender;
        std::string type;
        std::string date;
        std::string payload;
        std::string name;
    };

    static Message parseMessage(const std::string& text);
    /// False for a type that is left in the mailbox.
    bool applyMessage(const Message& message);

    std::vector<Message> messages_;
    CountedList<messageGMStruct> gifts_;
};

}  // namespace quorrix
