/*
 * Passes login, logout, invite and alert requests on to the platform's SNS calls and hands the
 * outcomes back to one delegate. Each request that takes a delegate stores it in the shared
 * `delegate_` slot before it makes the call, and the callbacks read that slot. A later request
 * therefore replaces the receiver of an earlier one that is still waiting, and outcomes that
 * arrive while the slot is null are dropped.
 */
#include "engine/base/Log.h"
#include "platform/OBJCHelper.h"
#include "platform/calls/SocialCalls.h"

namespace quorrix {
namespace {

constexpr const char* kDefaultConfirm = "확인";
constexpr const char* kDefaultCancel = "취소";
constexpr int kNoTag = 0;

// An empty text counts as missing, so a button does not end up without a caption.
const char* textOr(const char* text, const char* fallback) { return nullIfEmpty(text) ? text : fallback; }

}  // namespace

// The slot holds a raw pointer, so a dying delegate has to take itself out, or a late callback
// would reach a destroyed object. A newer delegate in the slot is left alone.
OBJCHelperDelegate::~OBJCHelperDelegate() {
    OBJCHelperDelegate*& current = OBJCHelper::helper()->delegate_;
    if (current == this) current = nullptr;
}

void OBJCHelper::connectToFacebook(OBJCHelperDelegate* delegate) {
    delegate_ = delegate;
    SNSGameHelper_connectToFacebook();
}

void OBJCHelper::logoutKakao(OBJCHelperDelegate* delegate) {
    delegate_ = delegate;
    SNSGameHelper_logoutKakao();
}

void OBJCHelper::regoutKakao(OBJCHelperDelegate* delegate) {
    delegate_ = delegate;
    SNSGameHelper_RegLogoutKakao();
}

void OBJCHelper::inviteKakaoFriend(const char* friendId, OBJCHelperDelegate* delegate, bool flag) {
    delegate_ = delegate;
    SNSGameHelper_inviteKakaoFriend(friendId, flag);
}

void OBJCHelper::sendInviteRequestToFriends(const char* ids, OBJCHelperDelegate* delegate) {
    delegate_ = delegate;
    SNSGameHelper_fbInviteById(ids);
}

void OBJCHelper::showAlert(OBJCHelperDelegate* delegate, int tag, const char* title, const char* message,
                           const char* cancel, const char* confirm) {
    delegate_ = delegate;
    // The call takes the confirm caption before the cancel caption, the reverse of this method's
    // own parameters.
    SNSGameHelper_showAlertKakao(tag, title, message, textOr(confirm, kDefaultConfirm), textOr(cancel, kDefaultCancel));
}

void OBJCHelper::showAlert(const char* title, const char* message, const char* button) {
    // Nobody waits for the answer to this alert; with an empty slot `alertCallback` does nothing.
    delegate_ = nullptr;
    SNSGameHelper_showAlertKakao(kNoTag, title, message, textOr(button, kDefaultConfirm), nullptr);
}

void OBJCHelper::showLimitAlert() {
    SNSGameHelper_showAlertKakao(kNoTag, nullptr, "카카오톡 메시지 수신을 거부한 유저입니다.", "OK", nullptr);
}

void OBJCHelper::facebookLoginFinished() {
    if (delegate_) delegate_->facebookLoginSuccess();
}

void OBJCHelper::facebookLoginFaild() {
    if (delegate_) delegate_->facebookLoginFaild();
}

void OBJCHelper::kakaoLogoutFinished() {
    if (delegate_) delegate_->kakaoLogoutSuccess();
}

void OBJCHelper::onKakaoInviteDone(bool success, const char* text) {
    if (delegate_) delegate_->kakaoInviteSuccess(success, text);
}

// Success takes the same path as a Facebook login; on failure the delegate hears nothing.
void OBJCHelper::onKakaoLoadSuccess(bool success) {
    if (success) facebookLoginFinished();
}

void OBJCHelper::alertCallback(bool confirmed, int tag) {
    if (delegate_) delegate_->alertConfirm(confirmed, tag);
}

bool OBJCHelper::isKakaoBlocked() { return SNSGameHelper_isKakaoBlocked(); }
bool OBJCHelper::isKakaoBlockedInGame() { return SNSGameHelper_isKakaoBlockedInGame(); }
bool OBJCHelper::isNeedShowKakaoDialog() { return SNSGameHelper_isNeedShowKakaoDialog(); }

bool OBJCHelper::isKakaoIAPOffer() {
    const bool offered = SNSGameHelper_isKakaoIAPOffer();
    log::debug("isKakaoIAPOffer:", offered);
    return offered;
}

}  // namespace quorrix
