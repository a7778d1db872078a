#pragma once

#include <string>

#include "platform/facade/Configuration.h"

namespace quorrix {

/// A text of the cloud prompts: its key on the Java side, and what is shown when that side has none.
struct CloudText {
    const char* key;
    const char* english;

    std::string localized() const { return SNSFunction_getLocalizedString(key, english); }
};

namespace cloud_texts {

inline constexpr CloudText kOk{"str_ok", "OK"};
inline constexpr CloudText kCancel{"str_cancel", "Cancel"};
inline constexpr CloudText kYes{"str_yes", "YES"};
inline constexpr CloudText kNo{"str_no", "NO"};
inline constexpr CloudText kLoad{"str_load", "Load"};
inline constexpr CloudText kGet{"str_get", "Get"};

// Replacing the local save

inline constexpr CloudText kRecoveredTitle{"str_save_data_recovered", "Save Data Recovered"};
inline constexpr CloudText kLoadUnnamed{"str_a_save_file",
                                        "A save file for this account already exists, would you like to replace the "
                                        "local file? The game will close if you select \"load\"."};
inline constexpr CloudText kLoadStart{"str_do_you_want_load", "Do you want to load "};
inline constexpr CloudText kPossessive{"str_dot_s", "'s"};
inline constexpr CloudText kLoadLevel{"str_space_level", " level "};
inline constexpr CloudText kLoadEnd{"str_save_file",
                                    " save file? Warning: progress in the current game will be lost. The game will "
                                    "close if you select \"load\"."};
inline constexpr CloudText kRecoveredUnnamed{
    "str_more_recent",
    "More recent save data has been recovered. Please restart the game to continue with the recovered data."};
inline constexpr CloudText kRecoveredStart{"str_more_recent_title", "More recent save data"};
inline constexpr CloudText kRecoveredLevel{"str_level_1", " (level "};
inline constexpr CloudText kRecoveredEnd{
    "str_has_been_recovered", " has been recovered. Please restart the game to continue with the recovered data."};

// Logging in again, and the serial number

inline constexpr CloudText kInvalidToken{
    "str_invalid_taken", "Invalid user token. You must login again to activate the token. Do you want to login now?"};
inline constexpr CloudText kSerialTitle{"str_serial_number", "Serial-Number"};
inline constexpr CloudText kSerialMessage{
    "str_here_is_your_serial_num",
    "Here is your Serial Number:%s You will need it to access your save file so please write it down or take a "
    "screenshot and save it in your album. You can also click the \"Send Email\" button below to have this number "
    "sent to your email."};
inline constexpr CloudText kSendEmail{"str_send_email", "Send Email"};
inline constexpr CloudText kSerialMailSubject{"Nim Vardo Serial-Number", "Nim Vardo Serial-Number"};
inline constexpr CloudText kSerialMailBody{
    "str_here_is_your_serial_num_1",
    "Here is your Serial Number:%s You will need it to access your save file so please remember it. "};
inline constexpr CloudText kEnterSerial{"str_please_enter_gameid", "Please enter your Serial Number:"};
inline constexpr CloudText kRestart{"str_you_need_restart_game",
                                    "You need to restart the game. Click OK to close the game."};

// Errors

inline constexpr CloudText kError{"str_error", "Error"};
inline constexpr CloudText kDailyLimit{"str_have_already_login_three",
                                       "You have already logged in 3 times in one day, you can't login again."};
inline constexpr CloudText kDeviceLimit{"str_you_have_logined_2_device",
                                        "You have logined 2 devices, can't login again."};
inline constexpr CloudText kInvalidSerial{"str_invalid_serial_num", "Invalid Serial-Number."};
inline constexpr CloudText kRetrievalFailed{"str_failed_to_retrieve_data",
                                            "Failed to retrieve data, please try again."};
inline constexpr CloudText kConnectionFailed{"str_failed_to_connect_server",
                                             "Failed to connect to server, please check your connection."};
inline constexpr CloudText kServerError{"str_server_error", "Server error."};
inline constexpr CloudText kEmptySave{"str_game_data_empty", "Game data is empty."};

}  // namespace cloud_texts
}  // namespace quorrix
