#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "cloud/DocumentInfo.h"
#include "cloud/Reply.h"
#include "cloud/RequestForm.h"
#include "engine/base/Ref.h"
#include "engine/base/Values.h"
#include "platform/Callbacks.h"

namespace quorrix {

/// The answer to a cloud prompt: the button that was pressed and the text that was typed.
using AnswerCallback = std::function<void(int button, const char* input)>;
inline constexpr int kFirstButton = 1;
inline constexpr int kSecondButton = 0;

/// Reads facts out of a save text that came from the server. One that is destroyed is asked nothing more.
class UserDocumentManagerDelegate {
public:
    virtual ~UserDocumentManagerDelegate();

    /// The global number of the furthest level, or -1.
    virtual int parseGameLevelByGameData(const char* saveJson) = 0;
    /// The gold, or -1.
    virtual int parseGameGoldNumber(const char* saveJson) = 0;
};

/// Keeps the player's save in a document on the cloud-save server, and is the front of that server's other services.
///
/// Requests and flows answer `kStarted` or `kRefused`. Callbacks may be empty and run on the frame thread. A request
/// that is not sent never calls back; a flow (see flows/) that cannot send its request ends at once as failed.
class UserDocumentManager : public Ref {
public:
    using Text = std::string_view;

    static constexpr int kStarted = 0;
    static constexpr int kRefused = -1;
    /// The modes of `showReplaceLocalDocumentMessageBox`.
    static constexpr int kAskToLoad = 1;
    static constexpr int kReportRecovery = 2;

    static UserDocumentManager* getInstance();

    // Configuration and state

    /// Reads the stored document. Until then there is no identity, and no flow starts.
    void setConfig(std::string appId, std::string snsType, int documentVersion, UserDocumentManagerDelegate* delegate);
    bool isConfigured() const { return configured_; }
    bool isSyncing() const { return syncing_; }
    bool isBinding() const { return binding_; }
    /// -1 until the player is logged in.
    int getDocumentId() const;
    int getSaveId() const { return getDocumentId(); }
    /// The text with which the document can be restored on another device; empty until the player is logged in.
    std::string getSerialNumber() const;
    std::string getAppID() const { return appId_; }
    /// Copies the identity that a login, restore or bind reply carries into a document, without saving it.
    void dictToDocumentInfo(const Dictionary* reply, DocumentInfo* document);
    void clearLocalToken();
    void clearLocalData();

    // The Java side's copy of the save

    int getCnt() const;
    std::string getGameDataString() const;
    void saveGameData(const std::string& serverCopy);
    void loadGameData();

    // Synchronisation

    /// Logs in if need be, uploads the save and settles a conflict with the server's copy. The first call of a process
    /// must say so with `firstCall`. The callback's reply is null after an upload that the server accepted.
    int beginSyncWithServer(ResultCallback callback, const std::string& uuid, bool askUser, bool firstCall,
                            bool checker, int unused, bool skipQuery);
    /// The upload step of a synchronisation.
    void syncData(ResultCallback callback, bool askUser, bool unused);
    void syncFinished(int status, Dictionary* reply, const ResultCallback& callback);
    static int getDocumentVersion(const char* serverCopy);
    int updateDeviceToken();

    // Binding, restoring and resetting

    /// Ties the document to a social account. An empty type stands for the configured one.
    int bindSNSId(const std::string& uuid, const std::string& userName, ResultCallback callback,
                  const std::string& type);
    /// Asks the player for a serial number and takes over its document.
    int restoreDocument(ResultCallback callback);
    int restoreDocument(const std::string& passport, ResultCallback callback);
    int resetDocument(ResultCallback callback);

    // Prompts

    /// Shows an alert of the Java side. Only the alert shown last can be answered.
    void showMessageBox(const std::string& title, const std::string& message, const std::string& firstButton,
                        const std::string& secondButton, bool input, AnswerCallback answer);
    void answerMessageBox(int button, const char* input);
    void showReplaceLocalDocumentMessageBox(const std::string& serverCopy, int mode, AnswerCallback answer);
    void showInvalidateTokenTip(ResultCallback callback);
    void showPassportMessageBox();
    void applyAddFriendBySaveId();
    void showLoginDialog(const AnswerCallback& /*answer*/) {}

    // Requests: authentication and the document's data

    int login(Text appId, Text type, Text uuid, Text password, int checker, ResultCallback callback);
    int bind(Text type, Text uuid, Text password, bool unique, ResultCallback callback);
    int relate(Text type, Text uuid, Text password, bool flag, ResultCallback callback);
    int restore(Text appId, Text passport, ResultCallback callback);
    int query(Text type, Text uuid, Text key, ResultCallback callback);
    int query(Text key, Text uuid, ResultCallback callback);
    int query_saveID(Text key, Text saveId, ResultCallback callback);
    int queryBatch(Text type, Text uuids, Text key, ResultCallback callback);
    int queryBatch(Text key, Text uuids, ResultCallback callback);
    int queryBatch2(Text key, Text uuids, ResultCallback callback);
    int sync(int cas, Text key, Text val, const DocumentInfo* document, ResultCallback callback);
    int sync(int cas, Text key, Text val, ResultCallback callback);

    // Requests: messages and other players

    int queryMessageData(ResultCallback callback);
    int addMessageData(Text uids, Text msg, ResultCallback callback);
    int addMessageData(Text first, Text uids, Text second, Text third, Text fourth, Text fifth,
                       ResultCallback callback);
    int delMessageData(Text msgs, ResultCallback callback);
    int delMessageData(Text first, Text second, Text third, Text fourth, Text fifth, Text sixth,
                       ResultCallback callback);
    int cleanAllMessage(ResultCallback callback);
    int getNearUserList(float latitude, float longitude, int offset, int maxDistance, int second, int limit, Text key,
                        ResultCallback callback);
    int queryCommendFriends(int level, int size, Text data, ResultCallback callback);
    int inputInviteCode(Text code, int level, Text data, ResultCallback callback);
    int queryInvitedFriendList(ResultCallback callback);

    // Requests: scores and ranks

    /// Reports a best score; `type` is the game's name.
    int pushReputationData(Text type, int score, Text data, ResultCallback callback);
    /// Asks how the game's scores are spread; the reply's "list" is the table.
    int queryReputationSpecData(Text type, ResultCallback callback);
    int queryReputationData(Text type, int start, int stop, ResultCallback callback);
    int pushLoginData(Text type, int score, Text data, ResultCallback callback);
    int queryLoginData(Text type, int start, int stop, ResultCallback callback);
    int syncBestScoreData(Text type, int score, int startAt, int expire, Text data, ResultCallback callback);
    int queryBestScoreList(Text type, int start, int stop, int startAt, int expire, ResultCallback callback);
    int pushGlobalBuyData(Text type, int score, int award, Text data, ResultCallback callback);
    int queryGlobalBuyData(Text type, int start, int stop, ResultCallback callback);
    int queryRankData(int limit, int seconds, int size, ResultCallback callback);
    int queryMatchRankData(int limit, int seconds, int size, ResultCallback callback);
    int syncRankData(int score, int seconds, int size, int step, Text data, ResultCallback callback);
    int syncMatchRankData(int score, int seconds, int size, int step, Text data, ResultCallback callback);
    int pushRankData(int score, int seconds, int size, int step, Text data, ResultCallback callback);
    int receiveRankReward(ResultCallback callback);

    // The request layer

    /// Adds the document's token, has the form signed and sends it. Without a token only "auth/login" is sent.
    int postRequest(Text path, Ptr<Dictionary> params, const DocumentInfo* document, ResultCallback callback);
    /// Completes a request of another HTTP client, whose callback waits under the response's tag.
    void responseCallBackWithData(Ref* sender, const TaggedResponse* response);

private:
    friend class UserDocumentManagerDelegate;
    class SyncFlow;
    class BindFlow;
    class RestoreFlow;

    int loginAs(const DocumentInfo& sender, Text appId, Text type, Text uuid, Text password, int checker,
                ResultCallback callback);
    /// Starts a synchronisation whose login leaves the rejected token out.
    void logInAgain(ResultCallback callback, const std::string& uuid);
    /// Asks another document for its counter and its save, by an upload that cannot win.
    void probe(const Dictionary* identity, const ResultCallback& callback);
    /// Sends with the manager's document; a refusal for want of a token is not passed on.
    int send(Text path, RequestForm form, ResultCallback callback);
    /// Refuses unless the manager's document has a token that is not empty.
    int sendIfLoggedIn(Text path, RequestForm form, ResultCallback callback);
    /// Takes the identity in a reply as the player's own and stores it.
    void adoptIdentity(const Dictionary* reply);
    /// Has the Java side store a server copy and push it into the game.
    void adoptSave(const std::string& serverCopy);

    DocumentInfo document_;
    std::string appId_;
    std::string snsType_;
    std::string dataKey_ = "game_data";
    int documentVersion_ = 0;
    int documentId_ = -1;
    UserDocumentManagerDelegate* delegate_ = nullptr;
    AnswerCallback messageBoxAnswer_;
    std::map<std::string, ResultCallback, std::less<>> pendingCallbacks_;
    bool configured_ = false;
    bool syncing_ = false;
    bool binding_ = false;
    bool hasCallBeginSync_ = false;
    bool deviceTokenSent_ = false;
};

}  // namespace quorrix
