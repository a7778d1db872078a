/*
 * Passes questions and requests about the device, the app, alerts and files on to the Java side.
 * Most functions are a single call that hands its arguments through unchanged. The exceptions are
 * the browser call, which completes an address, and the package type, which is remembered after
 * the first usable answer. Texts that may be absent come back as OptionalText, so callers have to
 * allow for no value as well as for an empty one.
 */
#include "platform/facade/Device.h"

#include <utility>

#include "platform/calls/DeviceCalls.h"

namespace quorrix {

// The device and the player

OptionalText SNSFunction_getCurrentUID() { return SNSGameHelper_getCurrentUserID(); }
OptionalText SNSFunction_getDeviceModel() { return SNSGameHelper_getDeviceModel(); }
OptionalText SNSFunction_getCurrentLanguage() { return SNSGameHelper_getCurrentLanguage(); }
OptionalText SNSFunction_getOriginCountryCode() { return SNSGameHelper_getOriginCountryCode(); }
bool SNSFunction_isXiaoMi() { return SNSGameHelper_isXiaoMi(); }
bool SNSFunction_isNetworkEnabled() { return SNSGameHelper_isNetworkEnabled(); }
void SNSFunction_updateLocation() { SNSGameHelper_updateLocation(); }
void SNSFunction_stopUpdateLocation() { SNSGameHelper_stopUpdateLocation(); }
double SNSFunction_getPhoneLocationBytype(int /*type*/) { return 0.0; }
void SNSFunction_phoneShakeSelf() { SNSGameHelper_shakeItSelf(); }
void SNSFunction_hideSystemUI() { SNSGameHelper_hideSystemUI(); }
void SNSFunction_setInterruptMode(bool /*interrupted*/) {}
bool SNSFunction_isContainEmoji(const char* text) { return SNSGameHelper_isContainsEmoji(text); }
// The pointer from c_str() is good only while `text` lives and is unchanged. A text with a zero
// character inside would end there for a receiver that reads it as a C string.
void SNSFunction_copyToClipboard(const std::string& text) { SNSGameHelper_copyToClipboard(text.c_str()); }
void SNSFunction_saveImgToPhoto(const std::string& path) { SNSGameHelper_saveImgToPhoto(path.c_str()); }
void SNSFunction_show2DBCode(const std::string& text) { SNSGameHelper_show2DBCode(text.c_str()); }
// The callback is moved on, so nothing of it is kept here.
void SNSFunction_scan2DBCode(TextCallback done) { SNSGameHelper_scan2DBCode(std::move(done)); }
void SNSFunction_NSLog(const char* text) { SNSGameHelper_NSLog(text); }

// The app

OptionalText SNSFunction_getVersionInfo() { return SNSGameHelper_getClientVersion(); }
// All three version functions make the same call and so return the same text; none adds a label or
// other wording.
OptionalText SNSFunction_getVersionInfoText() { return SNSGameHelper_getClientVersion(); }
OptionalText SNSFunction_getVersionInfo2() { return SNSGameHelper_getClientVersion(); }
OptionalText SNSFunction_getPackageName() { return SNSGameHelper_getPackageName(); }
OptionalText SNSFunction_getDownloadLink() { return SNSGameHelper_getDownloadLink(); }
// The app link and the download link are one and the same.
OptionalText SNSFunction_getAppLink() { return SNSGameHelper_getDownloadLink(); }
void SNSFunction_openURL(const char* url) { SNSGameHelper_openURL(url); }

void SNSFunction_openBrowser(const std::string& url) {
    SNSGameHelper_openURL((url.starts_with("http") ? url : "http://" + url).c_str());
}

int SNSFunction_getPackageType() {
    static int type = -1;
    // -1 stands for "not known yet" and is also what an unsuccessful question leaves behind, so
    // the next call asks again. Any other value ends the asking for the life of the process.
    if (type == -1) {
        type = SNSGameHelper_getPackageType();
    }
    return type;
}

// Alerts, notices and notifications

void SNSFunction_showExitDialog() { SNSGameHelper_onBackPressed(); }

void SNSFunction_showAlert(const char* message, const char* title, const char* firstButton, const char* secondButton,
                           bool withInput, int /*tag*/, void* /*delegate*/) {
    // Returns nothing about the button pressed, so code that follows a call can't rely on the
    // player's choice.
    SNSGameHelper_showAlert(message, title, firstButton, secondButton, withInput);
}

int SNSFunction_showAlertView() { return 0; }
void SNSFunction_showNotice() { SNSGameHelper_showNotice(); }
void SNSFunction_showNoticePopup() {}
int SNSFunction_getNewNoticeCount() { return 0; }
void SNSFunction_registNotificationSettings() {}
void SNSFunction_setNotificationStatus(bool /*enabled*/) {}
int SNSFunction_getNotificationStatus() { return 1; }
OptionalText SNSFunction_getDeviceToken() { return std::nullopt; }

// Files

bool SNSFunction_isAssetsFileExist(const char* path) { return SNSGameHelper_isAssetsFileExist(path); }
OptionalText SNSFunction_getReportPath() { return SNSGameHelper_getReportPath(); }
OptionalText SNSFunction_getCachePath() { return std::nullopt; }
OptionalText SNSFunction_getDownloadFolderPath() { return SNSGameHelper_getDownloadFolderPath(); }
OptionalText SNSFunction_getDownloadFilePath(const char* name) { return SNSGameHelper_getDownloadFilePath(name); }
bool SNSFunction_isDownloadFileExists(const char* name) { return SNSGameHelper_isDownloadFileExists(name); }

OptionalText SNSFunction_getDownloadSubFolderFilePath(const char* folder, const char* name) {
    // Folder and name go over separately; the Java side builds the path, and no separator is added
    // here.
    return SNSGameHelper_getDownloadSubFolderFilePath(folder, name);
}

void SNSFunction_setRemoteFileProgress(const std::string& /*name*/, int /*percent*/) {}

}  // namespace quorrix
