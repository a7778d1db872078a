/*
 * Passes questions and commands about the phone, the app, its files and QR codes to the Java
 * helper. Direct answers are returned at once, while a scanned code arrives later through the slot
 * that scan2DBCode fills. Text questions come in two kinds: those through callHelper can give no
 * text for a null string from Java, those through callHelperForText give empty text instead. Apart
 * from that slot, the platform type is the one value remembered between calls.
 */
#include "platform/calls/DeviceCalls.h"

#include <utility>

#include "cloud/coders/QrPayload.h"
#include "platform/ResultSlots.h"
#include "platform/calls/HelperCall.h"

namespace quorrix {

// The device and the player

OptionalText SNSGameHelper_getCurrentUserID() { return callHelper<OptionalText>("getCurrentUserID"); }
OptionalText SNSGameHelper_getLocalMacAddress() { return callHelper<OptionalText>("getLocalMacAddress"); }
OptionalText SNSGameHelper_getLanguageCode() { return callHelper<OptionalText>("getLanguageCode"); }
OptionalText SNSGameHelper_getLanguagePath() { return callHelper<OptionalText>("getLanguagePath"); }
// Empty text means that Java answered null or an empty string; no text means that the call could
// not be completed.
OptionalText SNSGameHelper_getCurrentLanguage() { return callHelperForText("getCurrentLanguage"); }
OptionalText SNSGameHelper_getOriginCountryCode() { return callHelperForText("getOriginCountryCode"); }
int SNSGameHelper_getDeviceWidth() { return callHelper<int>("getDeviceWidth"); }
int SNSGameHelper_getDeviceHeight() { return callHelper<int>("getDeviceHeight"); }
bool SNSGameHelper_isXiaoMi() { return callHelper<bool>("whetherXiaoMi"); }
bool SNSGameHelper_isNetworkEnabled() { return callHelper<bool>("isNetworkEnabled"); }
void SNSGameHelper_updateLocation() { callHelper("updateLocation"); }
void SNSGameHelper_stopUpdateLocation() { callHelper("stopUpdateLocation"); }
void SNSGameHelper_shakeItSelf() { callHelper("shakeSelf"); }
void SNSGameHelper_hideSystemUI() { callHelper("hideSystemUI"); }
bool SNSGameHelper_isContainsEmoji(const char* text) { return callHelper<bool>("isContainsEmoji", text); }
// A null text still writes the debug line but is not passed to Java.
void SNSGameHelper_copyToClipboard(const char* text) { callHelperUnlessNull("copyToClipboard", text); }
void SNSGameHelper_saveImgToPhoto(const char* path) { callHelperUnlessNull("saveImgToPhoto", path); }

OptionalText SNSGameHelper_getDeviceModel() {
    OptionalText model = callHelper<OptionalText>("getDeviceModel");
    // This second line goes out under the other tag; a missing model leaves nothing after the
    // colon.
    logBridgeRemark("getDeviceModel:" + model.value_or(""));
    return model;
}

int SNSGameHelper_getPlatformType() {
    static int known = 0;
    gamehelper_log(__func__);
    // Zero and negative answers are not kept: after a 0 the next call asks Java again, after a 3
    // it returns 3 without asking. The call is unlogged because the name has just been written.
    if (known <= 0) {
        known = callHelper<int>({"getPlatformType", kUnlogged});
    }
    return known;
}

std::string SNSGameHelper_getGameCenterUserNickName() {
    // Java is not asked; the log line is the only effect, and the answer is empty text.
    gamehelper_log(__func__);
    return {};
}

// The app

OptionalText SNSGameHelper_getClientVersion() { return callHelper<OptionalText>("getClientVersion"); }
OptionalText SNSGameHelper_getPackageName() { return callHelperForText("getPackageName"); }
// Keeps a failed call apart from a real 0, which callHelper would merge: Java's 0 stays 0, a
// missing method gives -1.
int SNSGameHelper_getPackageType() { return tryHelper<int>("getPackageType").value_or(-1); }
OptionalText SNSGameHelper_getDownloadLink() { return callHelper<OptionalText>("getDownloadLink"); }
void SNSGameHelper_openDownloadLink() { callHelper("openDownloadLink"); }
void SNSGameHelper_openURL(const char* url) { callHelper("openURL", url); }
void SNSGameHelper_showWeb(const char* url) { callHelper("showWeb", url); }
void SNSGameHelper_showRatingHint() { callHelper("showRatingHint"); }
void SNSGameHelper_toRateIt() { callHelper("toRateIt"); }
void SNSGameHelper_toRecommendApp() { callHelper("recommendApp"); }
void SNSGameHelper_showNotice() { callHelper("showNotices"); }
void SNSGameHelper_onBackPressed() { callHelper("onBackPressed"); }
void SNSGameHelper_keyBackClickedInRootLayer() { callHelper("keyBackClickedInRootLayer"); }
void SNSGameHelper_exit() { callHelper("exit"); }
void SNSGameHelper_onEnterInvite() {}
void SNSGameHelper_NSLog(const char* /*text*/) { gamehelper_log(__func__); }

void SNSGameHelper_showAlert(const char* message, const char* title, const char* firstButton, const char* secondButton,
                             bool withInput) {
    callHelper({"showAlert", kUnlogged}, message, title, firstButton, secondButton, withInput);
}

// Files

bool SNSGameHelper_isAssetsFileExist(const char* path) { return callHelper<bool>("isAssetsFileExist", path); }
OptionalText SNSGameHelper_getReportPath() { return callHelper<OptionalText>("getReportPath"); }
// Java's method names say "remote" where these say "download".
OptionalText SNSGameHelper_getDownloadFolderPath() { return callHelper<OptionalText>("getRemoteFolderPath"); }

OptionalText SNSGameHelper_getDownloadFilePath(const char* name) {
    return callHelper<OptionalText>("getRemoteFilePath", name);
}

bool SNSGameHelper_isDownloadFileExists(const char* name) { return callHelper<bool>("isRemoteFileExists", name); }

OptionalText SNSGameHelper_getDownloadSubFolderFilePath(const char* folder, const char* name) {
    return callHelper<OptionalText>("getRemoteSubFolderFilePath", folder, name);
}

// QR codes

void SNSGameHelper_show2DBCode(const char* text) {
    // The encoded bytes are a temporary that lives until the statement ends, so what charsOf takes
    // from them stays valid during the Java call.
    callHelper("show2DBCode", charsOf(encodeBytes(text, getEncodeKey())));
}

void SNSGameHelper_scan2DBCode(TextCallback done) {
    // Set without asking whether the helper exists, so the earlier callback is replaced even when
    // no scan can start. It has to precede the call, or an early answer would reach the old
    // callback.
    resultSlots().scan2DBCodeCallback = std::move(done);
    callHelper("scan2DBCode");
}

}  // namespace quorrix
