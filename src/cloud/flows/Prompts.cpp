// The questions that the cloud save puts to the player, as alerts of the Java side.

#include <string>
#include <utility>

#include "cloud/UserDocumentManager.h"
#include "cloud/flows/CloudTexts.h"
#include "cloud/flows/FlowSteps.h"
#include "cloud/flows/ServerCopy.h"
#include "engine/base/Text.h"
#include "platform/facade/Device.h"
#include "platform/facade/Services.h"

namespace quorrix {
namespace {

using namespace cloud_texts;

constexpr int kUnknownLevel = -1;

std::string loadQuestion(const OptionalText& owner, int level) {
    if (!owner) return kLoadUnnamed.localized();
    const std::string levelText = level == kUnknownLevel ? "" : concat(kLoadLevel.localized(), level);
    return concat(kLoadStart.localized(), *owner, kPossessive.localized(), levelText, kLoadEnd.localized());
}

std::string recoveryReport(const OptionalText& owner, int level) {
    if (!owner) return kRecoveredUnnamed.localized();
    const std::string levelText = level == kUnknownLevel ? "" : concat(kRecoveredLevel.localized(), level, ")");
    return concat(kRecoveredStart.localized(), levelText, kRecoveredEnd.localized());
}

}  // namespace

void UserDocumentManager::showMessageBox(const std::string& title, const std::string& message,
                                         const std::string& firstButton, const std::string& secondButton, bool input,
                                         AnswerCallback answer) {
    messageBoxAnswer_ = std::move(answer);
    SNSFunction_showAlert(nullIfEmpty(message.c_str()), nullIfEmpty(title.c_str()), nullIfEmpty(firstButton.c_str()),
                          nullIfEmpty(secondButton.c_str()), input, 0, nullptr);
}

void UserDocumentManager::answerMessageBox(int button, const char* input) { notify(messageBoxAnswer_, button, input); }

void UserDocumentManager::showReplaceLocalDocumentMessageBox(const std::string& serverCopy, int mode,
                                                             AnswerCallback answer) {
    const ServerCopy copy(serverCopy);
    const int level =
        copy.gameData && delegate_ ? delegate_->parseGameLevelByGameData(copy.gameData->c_str()) : kUnknownLevel;
    const std::string title = kRecoveredTitle.localized();
    if (mode == kAskToLoad) {
        showMessageBox(title, loadQuestion(copy.owner, level), kLoad.localized(), kCancel.localized(), /*input=*/false,
                       actOnce(std::move(answer)));
    } else {
        showMessageBox(title, mode == kReportRecovery ? recoveryReport(copy.owner, level) : "", kOk.localized(), "",
                       /*input=*/false, actOnce(std::move(answer)));
    }
}

void UserDocumentManager::showInvalidateTokenTip(ResultCallback callback) {
    const auto answer = [this, callback = std::move(callback)](int button, const char*) {
        if (button != kFirstButton) return;
        if (const std::string uuid = document_.uuidOfType(snsType_); !uuid.empty()) return logInAgain(callback, uuid);
        restoreDocument(callback);
    };
    showMessageBox("", kInvalidToken.localized(), kYes.localized(), kNo.localized(), /*input=*/false, actOnce(answer));
}

void UserDocumentManager::showPassportMessageBox() {
    if (!configured_) return;
    if (!document_.getToken()) {
        beginSyncWithServer(nullptr, "", /*askUser=*/true, /*firstCall=*/true, /*checker=*/false, -1,
                            /*skipQuery=*/false);
        return;
    }
    const std::string passport = getSerialNumber();
    const auto answer = [passport](int button, const char*) {
        if (button != kFirstButton) return;
        SNSFunction_sendEmail("", kSerialMailSubject.localized().c_str(),
                              fill(kSerialMailBody.localized(), passport).c_str());
    };
    showMessageBox(kSerialTitle.localized(), fill(kSerialMessage.localized(), passport), kSendEmail.localized(),
                   kCancel.localized(), /*input=*/false, actOnce(answer));
}

void UserDocumentManager::applyAddFriendBySaveId() {
    showMessageBox(kEnterSerial.english, "", kGet.english, kCancel.english, /*input=*/true, [](int, const char*) {});
}

}  // namespace quorrix
