#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/base/Values.h"
#include "platform/Callbacks.h"

namespace quorrix {

/// Hears the results of logins, invitations and alerts. One that is destroyed hears nothing more.
class OBJCHelperDelegate {
public:
    virtual ~OBJCHelperDelegate();

    virtual void facebookLoginSuccess() = 0;
    virtual void facebookLoginFaild() = 0;
    virtual void kakaoLogoutSuccess() {}
    virtual void kakaoInviteSuccess(bool /*success*/, const char* /*text*/) {}
    virtual void alertConfirm(bool /*confirmed*/, int /*tag*/) {}
};

/// The kind of a social request. Other numbers mean something to the Java side only.
enum class kPostRequestType { SendLife = 0, PlayerPosition = 6 };

/// One item of the shop, as `OBJCHelper::updateIAPGroup` fills it in for the index that the caller sets.
struct iapItemGroup {
    int index = 0;
    std::string price;
    int amount = 0;
    int sale = 0;
    std::string ID;
    std::string symbol;
};

/// The seconds from now until 23:59:59, local time.
int getRemainSecsToday();

/// Small platform services behind one name. Its subjects are spread over the files of platform/helper/.
class OBJCHelper {
public:
    /// Runs on behalf of a target object, and only while that is alive.
    using TargetCallback = std::function<void(Ref* argument)>;

    static OBJCHelper* helper();

    // Texts, time and the save

    /// Adds the entries of "LOCALIZATION.csv" in the device's language to the text table.
    void loadLocalizedStrings();
    /// The table's text, good until a later load replaces it, or `key` itself.
    const char* getLocalizedString(const char* key) const;
    /// Asks the Java side to store the save.
    void saveGame();
    /// Whole seconds since 1970 on the Java side's clock.
    std::int64_t getCurrentTime();
    double getCurrentMillisecond();
    OptionalText getLanguageCode();
    OptionalText getUID();
    /// The device's network hardware address.
    OptionalText getHMAC();
    OptionalText getVersion();
    double convertStringDateTo1970Sec(const char* date);
    Ptr<Dictionary> converJsonStrToDic(const char* json);
    /// Local time as "year", "month" (0 to 11), "day", "hour", "min" and "sec".
    Ptr<Dictionary> getDateDicFrom1970Sec(int seconds);
    Ptr<Dictionary> getTodayDateDic();

    // Logins and alerts. An operation that takes a delegate replaces the one before.

    void connectToFacebook(OBJCHelperDelegate* delegate);
    void logoutKakao(OBJCHelperDelegate* delegate);
    void regoutKakao(OBJCHelperDelegate* delegate);
    void inviteKakaoFriend(const char* friendId, OBJCHelperDelegate* delegate, bool flag);
    void sendInviteRequestToFriends(const char* ids, OBJCHelperDelegate* delegate);
    void showAlert(OBJCHelperDelegate* delegate, int tag, const char* title, const char* message, const char* cancel,
                   const char* confirm);
    /// An alert whose answer nobody hears: it clears the delegate.
    void showAlert(const char* title, const char* message, const char* button);
    void showLimitAlert();
    void facebookLoginFinished();
    void facebookLoginFaild();
    void kakaoLogoutFinished();
    void onKakaoInviteDone(bool success, const char* text);
    void onKakaoLoadSuccess(bool success);
    void alertCallback(bool confirmed, int tag);
    bool isKakaoBlocked();
    bool isKakaoBlockedInGame();
    bool isNeedShowKakaoDialog();
    bool isKakaoIAPOffer();

    // Friends

    /// Each replaces its list by the dictionaries of `friends`; null changes nothing.
    void onFacebookGetFrds(const Array* friends);
    void onFacebookGetInviteFrds(const Array* friends);
    /// The friend dictionaries in the order of their delivery. Never null.
    Array* getAllFBFriendsIDs() const { return friendList_; }
    Array* getAllFBInviteFriendIDs() const { return inviteFriendList_; }
    bool friendsReceived() const { return friendsReceived_; }
    bool inviteFriendsReceived() const { return inviteFriendsReceived_; }
    /// The friends' ids, joined by commas.
    std::string getAllFBFrdsIDs() const;
    /// The friends who have not been sent a life today.
    Ptr<Array> getOnlySendHeartFriends() const;
    OptionalText getFBFrdNameWithId(const char* id) const;
    std::string getFrdName(const char* id);
    int facebookFrdCount();
    void inviteFBFriends();
    void onEnterInvite();
    bool isFrdInvited(const char* friendId);
    /// Whether the wait between two messages of this kind to the friend is over.
    bool isFrdMsgEnable(const char* friendId, int kind);

    // Messages and requests

    /// `data` is "gift" or "need". Only `messageId` and `message` may be null; otherwise nothing is added.
    void addFBMessage(const char* messageId, const char* uid, const char* data, const char* message, const char* name);
    void clearFBMessage();
    Array* messageList() const { return messageList_; }
    bool getFacebookMessages(bool refresh);
    /// The messages that bring a life.
    Ptr<Array> getAcceptAndSendHeartFriends() const;
    /// Takes the gifts and grants the wishes of the messages whose "select" is set, and removes those.
    void acceptFBRequest();
    /// False when the player is not logged in or the Java side refuses.
    bool postRequest(Ref* target, TargetCallback callback, kPostRequestType kind, Ptr<Dictionary> extra);
    void sendLifeToFriend(const char* ids);
    void sendLifeToFriend(const char* ids, Ref* target, TargetCallback callback);
    void askLifeFromFriend();
    /// The Java side's answer to the request of this id.
    void processCallbackFunc0(int id);

    // The feed

    void publishFacebookFeed(const std::string& name, const std::string& description, const std::string& picture,
                             IntCallback done);
    /// Reaches the callback of the last published feed.
    void addWeekGameTimes(int count);
    void publicFBPassLevel(const char* first, const char* second, int value);
    /// `bonus` holds the booster's kind and its amount.
    void publicFBDailyBonus(const Array* bonus);

    // Purchases

    /// Dictionaries of "price", "symbol", "ID", "amount" and perhaps "sale". Built anew only while the list is empty.
    Array* getIAPProducts();
    void updateIAPGroup(iapItemGroup* group);
    /// `callback` hears {"success": 1} once, unless another purchase is started first.
    void buyIAPItem(const char* item, int unused, Ref* target, TargetCallback callback);
    void onBuyIapItemCompleted(const char* item);

    // Forwarded to the Java side

    void contactUs();
    bool showTinyMobiOffer();
    void goUpdate();
    void gotoRate();
    bool showUnlimitLife();
    /// Whether the player has come far enough for the mini-game.
    bool showMinigame();
    /// Asks for a reminder at the end of the day, once the player has come far enough for the free spin.
    void freeSpinNote();
    void setUserLevel(int level);
    void sendUmengCountEvent(const std::string& event);
    void startLevel(const std::string& level);
    void failLevel(const std::string& level);
    void finishLevel(const std::string& level);
    void trackYouMengBuy(const char* item, int amount, double price);
    void trackYouMengUse(const char* item, int amount, double price);
    void trackYouMengCustomer(const char* event);
    void trackYouMengCustomer(const char* event, int value);
    void trackYouMengCustomer(const char* event, const char* label);
    void trackYouMengCoinBonus(double amount, int source);

    // Fixed answers on this platform

    bool showRate() const { return true; }
    bool showFreeSpin() const { return true; }
    bool isInReview() const { return false; }
    bool enabledNotification() const { return false; }
    bool isConnectedToFacebook() const { return false; }
    bool isFrdKakaoBlocked(const char*) const { return false; }
    OptionalText getRateLink() const { return std::nullopt; }
    double getUsedMemory() const { return 0.0; }

    // Without effect on this platform

    void initRequest() {}
    void onRequestFinished(int, int, const char*) {}
    void addDownloadCallback(Ref*, const TargetCallback&) {}
    void restoreIAP(Ref*, const TargetCallback&) {}
    void connectFacebook(bool) {}
    void checkInviteFrds() {}
    void inviteFBFriendsSuccess(const char*) {}
    void publicFBHeroLevelup(int) {}
    void askKeyFromFriend() {}
    void sendKeyToFriend(const char*) {}
    void setKakaoFriendBlock(const char*) {}
    void sendMsgtoKakaoFriend(const char*, int) {}
    void triggerKakaoAdminAction(const Array*) {}
    void keyBackClickedInRootLayer() {}
    void loadFont(const char*) {}
    void uploadLevelData(int /*world*/, int /*level*/, bool /*isQuest*/, const char*, int) {}
    void uploadGlobalData(const char*) {}
    void livesRefillNote() {}
    void registerNotification() {}
    void commitAchievment(const char*, float) {}
    void showWeb(const char*) {}
    void showAdView(const std::string&) {}
    void showPopAd() {}
    void checkYouMengTester() {}
    void trackRegistration() {}
    void trackLoginSuccess() {}
    void trackLoginFb(const char*, const char*) {}
    void trackTutorial(int) {}
    void trackLevelUp(int) {}
    void trackLevelStart(const char*) {}
    void trackLevelFinish(const char*, bool, int, int) {}
    void trackPurchase(const char*, double, const char*) {}
    void trackBuyBooster(const char* /*item*/, int /*amount*/, const char*, int, int) {}
    void trackUseItem(const char*) {}
    void trackSendItem(const char*, const char*) {}
    void trackReceiveItem(const char*, const char*, int) {}
    void trackReceiveSystemItem(const char*, const char*, const char*, int, int) {}

private:
    friend class OBJCHelperDelegate;

    struct Receiver {
        Weak<Ref> target;
        TargetCallback callback;

        void call(Ref* argument) const;
    };

    struct t_reqInfo {
        Receiver receiver;
        kPostRequestType kind;
        Ptr<Dictionary> extra;
    };

    int addRequest(t_reqInfo request);

    std::map<std::string, std::string, std::less<>> texts_;
    OBJCHelperDelegate* delegate_ = nullptr;

    Ptr<Array> friendList_ = make<Array>();
    Ptr<Array> inviteFriendList_ = make<Array>();
    bool friendsReceived_ = false;
    bool inviteFriendsReceived_ = false;

    Ptr<Array> messageList_ = make<Array>();
    std::map<int, t_reqInfo> requests_;
    int lastRequestId_ = 100;
    IntCallback publishCallback_;

    Ptr<Array> productList_ = make<Array>();
    Receiver purchase_;
};

}  // namespace quorrix
