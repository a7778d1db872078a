#pragma once

#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// The device and the player

OptionalText SNSFunction_getCurrentUID();
OptionalText SNSFunction_getDeviceModel();
OptionalText SNSFunction_getCurrentLanguage();
OptionalText SNSFunction_getOriginCountryCode();
bool SNSFunction_isXiaoMi();
bool SNSFunction_isNetworkEnabled();
void SNSFunction_updateLocation();
void SNSFunction_stopUpdateLocation();
double SNSFunction_getPhoneLocationBytype(int type);
/// Vibrates the device.
void SNSFunction_phoneShakeSelf();
void SNSFunction_hideSystemUI();
void SNSFunction_setInterruptMode(bool interrupted);
bool SNSFunction_isContainEmoji(const char* text);
void SNSFunction_copyToClipboard(const std::string& text);
void SNSFunction_saveImgToPhoto(const std::string& path);
void SNSFunction_show2DBCode(const std::string& text);
void SNSFunction_scan2DBCode(TextCallback done);
void SNSFunction_NSLog(const char* text);

// The app

OptionalText SNSFunction_getVersionInfo();
OptionalText SNSFunction_getVersionInfoText();
OptionalText SNSFunction_getVersionInfo2();
OptionalText SNSFunction_getPackageName();
OptionalText SNSFunction_getDownloadLink();
OptionalText SNSFunction_getAppLink();
void SNSFunction_openURL(const char* url);
/// Opens an address that may lack its scheme.
void SNSFunction_openBrowser(const std::string& url);
/// -1 while the Java side cannot tell; any other answer is kept for good.
int SNSFunction_getPackageType();

// Alerts, notices and notifications

/// Hands the back key to the Java side, which asks whether to quit.
void SNSFunction_showExitDialog();
/// The answer arrives through the entry point alertCallBackNative; `tag` and `delegate` play no part.
void SNSFunction_showAlert(const char* message, const char* title, const char* firstButton, const char* secondButton,
                           bool withInput, int tag, void* delegate);
int SNSFunction_showAlertView();
void SNSFunction_showNotice();
void SNSFunction_showNoticePopup();
int SNSFunction_getNewNoticeCount();
void SNSFunction_registNotificationSettings();
void SNSFunction_setNotificationStatus(bool enabled);
int SNSFunction_getNotificationStatus();
/// No text: the game receives no push messages.
OptionalText SNSFunction_getDeviceToken();

// Files

bool SNSFunction_isAssetsFileExist(const char* path);
OptionalText SNSFunction_getReportPath();
OptionalText SNSFunction_getCachePath();
OptionalText SNSFunction_getDownloadFolderPath();
OptionalText SNSFunction_getDownloadFilePath(const char* name);
bool SNSFunction_isDownloadFileExists(const char* name);
OptionalText SNSFunction_getDownloadSubFolderFilePath(const char* folder, const char* name);
void SNSFunction_setRemoteFileProgress(const std::string& name, int percent);

}  // namespace quorrix
