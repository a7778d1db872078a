#pragma once

#include <string>

#include "platform/Callbacks.h"

namespace quorrix {

// The device and the player

OptionalText SNSGameHelper_getCurrentUserID();
OptionalText SNSGameHelper_getLocalMacAddress();
OptionalText SNSGameHelper_getLanguageCode();
/// The name of the language's resource folder and of its column in the text table.
OptionalText SNSGameHelper_getLanguagePath();
OptionalText SNSGameHelper_getCurrentLanguage();
OptionalText SNSGameHelper_getOriginCountryCode();
int SNSGameHelper_getDeviceWidth();
int SNSGameHelper_getDeviceHeight();
bool SNSGameHelper_isXiaoMi();
bool SNSGameHelper_isNetworkEnabled();
void SNSGameHelper_updateLocation();
void SNSGameHelper_stopUpdateLocation();
void SNSGameHelper_shakeItSelf();
void SNSGameHelper_hideSystemUI();
bool SNSGameHelper_isContainsEmoji(const char* text);
void SNSGameHelper_copyToClipboard(const char* text);
void SNSGameHelper_saveImgToPhoto(const char* path);
OptionalText SNSGameHelper_getDeviceModel();
/// Asks the Java side until it has given a positive answer, which then holds for good.
int SNSGameHelper_getPlatformType();
std::string SNSGameHelper_getGameCenterUserNickName();

// The app

OptionalText SNSGameHelper_getClientVersion();
OptionalText SNSGameHelper_getPackageName();
/// -1 when the Java side cannot be reached.
int SNSGameHelper_getPackageType();
OptionalText SNSGameHelper_getDownloadLink();
void SNSGameHelper_openDownloadLink();
void SNSGameHelper_openURL(const char* url);
void SNSGameHelper_showWeb(const char* url);
void SNSGameHelper_showRatingHint();
void SNSGameHelper_toRateIt();
void SNSGameHelper_toRecommendApp();
void SNSGameHelper_showNotice();
void SNSGameHelper_onBackPressed();
void SNSGameHelper_keyBackClickedInRootLayer();
void SNSGameHelper_exit();
void SNSGameHelper_onEnterInvite();
/// Logs its own name only.
void SNSGameHelper_NSLog(const char* text);
/// The answer arrives through the entry point alertCallBackNative.
void SNSGameHelper_showAlert(const char* message, const char* title, const char* firstButton, const char* secondButton,
                             bool withInput);

// Files

bool SNSGameHelper_isAssetsFileExist(const char* path);
OptionalText SNSGameHelper_getReportPath();
OptionalText SNSGameHelper_getDownloadFolderPath();
OptionalText SNSGameHelper_getDownloadFilePath(const char* name);
bool SNSGameHelper_isDownloadFileExists(const char* name);
OptionalText SNSGameHelper_getDownloadSubFolderFilePath(const char* folder, const char* name);

// QR codes

/// Shows the coded form of `text`, which only this game's scanner reads back.
void SNSGameHelper_show2DBCode(const char* text);
void SNSGameHelper_scan2DBCode(TextCallback done);

}  // namespace quorrix
