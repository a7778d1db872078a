/*
 * Checks the C++ wrappers against the Java helper, one row for each: the row gives the function
 * and the Java method and signature it must reach. `expectCall` reads the parameter types from the
 * function pointer, makes a telling value for each, calls the function and compares the recorder's
 * text with what was noted in `sent_`. The answer is checked too, by its type. In a signature I,
 * Z, D, J and V mean what they mean in JNI, while S is a string and not a short. The recorder must
 * be installed before the first row.
 */
#include <deque>
#include <tuple>
#include <type_traits>

#include "JavaMachine.h"
#include "cloud/coders/QrPayload.h"
#include "engine/base/Text.h"
#include "platform/calls/AnalyticsCalls.h"
#include "platform/calls/CalendarCalls.h"
#include "platform/calls/CommerceCalls.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/calls/ServiceCalls.h"
#include "platform/calls/SocialCalls.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix::test {
namespace {

/// Calls a function with arguments that tell their position, on a Java helper that records what arrives.
class CallTableTest : public JavaMachine {
protected:
    /// `method` has "S" for a string. The arguments arrive in their order unless `arriving` spells them out.
    template <class Result, class... Parameters>
    void expectCall(Result (*function)(Parameters...), const std::string& method, OptionalText arriving = {}) {
        // Names the row in a failure from the lines below, which would otherwise look alike for
        // all rows.
        SCOPED_TRACE(method);
        // Positions are taken from the size of `sent_`, so it has to be empty before the first
        // sample of a row.
        sent_.clear();
        // Braces evaluate their elements from left to right, which parentheses would not promise.
        // `sample` relies on it because it counts positions as it runs. The decay turns a `const
        // std::string&` parameter into a string that the tuple owns.
        const std::tuple<std::decay_t<Parameters>...> arguments{sample<std::decay_t<Parameters>>()...};
        // A void call cannot be passed on as an argument, so it needs a branch of its own.
        if constexpr (std::is_void_v<Result>) {
            std::apply(function, arguments);
        } else {
            // Overload resolution on `Result` picks the expected answer.
            expectRecordersAnswer(std::apply(function, arguments));
        }
        // The recorder's text is the method, a space and the arguments with | between them. A
        // method without arguments therefore leaves a space at the end, as in "saveGame()V ". The
        // whole text is compared, so a second call, or one left over from the row before, fails
        // the row as well.
        EXPECT_EQ(run("Recorder", "takeCalls"), method + " " + arriving.value_or(joined()));
    }

private:
    // Makes the next argument and notes its text in `sent_`, whose size before the addition is the
    // argument's position. Parameters of string, int and string give é😀0, 11 and é😀2.
    template <class T>
    T sample() {
        const int position = int(sent_.size());
        if constexpr (std::is_same_v<T, int>) {
            // Position 1 gives 11 and position 2 gives 12, so two numbers that change places show
            // up.
            return noted(10 + position);
        } else if constexpr (std::is_same_v<T, double>) {
            // A quarter has an exact binary form, so no rounding gets into the value: position 2
            // gives 2.25.
            return noted(position + 0.25);
        } else if constexpr (std::is_same_v<T, bool>) {
            // `emplace_back` returns the new element, and "true" is not empty, so this notes the
            // text and yields true in one step.
            return !sent_.emplace_back("true").empty();
        } else if constexpr (std::is_convertible_v<T, std::string>) {
            // In UTF-8 é takes two bytes and 😀 four, and Java holds the latter as two chars, so a
            // conversion that copes only with ASCII or with single 16-bit characters fails here.
            // For a `const char*` parameter the pointer leads into the element of `sent_`, which
            // must outlive the call.
            return sent_.emplace_back(concat("é😀", position)).c_str();
        } else {
            // A parameter of another type gets a lambda that accepts whatever it is called with.
            // Nothing is noted, so it uses up no position and is absent from the joined text.
            return [](auto...) {};
        }
    }

    // Notes the text of a number and passes the number through, so that `sample` can do both in
    // its return statement.
    template <class T>
    T noted(T number) {
        sent_.push_back(toText(number));
        return number;
    }

    std::string joined() const {
        std::string text;
        // The first argument is recognised by the text still being empty. That works because no
        // sample is an empty string.
        for (const std::string& argument : sent_) text += text.empty() ? argument : "|" + argument;
        return text;
    }

    // The expected answers are not defaults such as false, 0 or no text, so a call that never got
    // its answer from Java fails.
    static void expectRecordersAnswer(bool answer) { EXPECT_TRUE(answer); }
    static void expectRecordersAnswer(int answer) { EXPECT_EQ(answer, -42); }
    // 2^40 has only zeros in its low 32 bits, so an answer cut to an int would come out as 0.
    static void expectRecordersAnswer(int64_t answer) { EXPECT_EQ(answer, int64_t{1} << 40); }
    static void expectRecordersAnswer(const OptionalText& answer) { EXPECT_EQ(answer, "answer 😀"); }

    // A deque leaves its elements in place when it grows at the end. In a vector the strings could
    // move, and pointers that `sample` has already given out would dangle.
    std::deque<std::string> sent_;
};

// The rows share one test because the check at the end asks about them together. A row whose
// arguments reach Java in another order, or with one more, spells out the text itself. Java
// overloads have separate names in C++, so the signature in a row matters as much as the name.
TEST_F(CallTableTest, EveryFunctionReachesItsJavaMethodWithItsArguments) {
    run("Recorder", "install");
    expectCall(SNSGameHelper_saveGame, "saveGame()V");
    expectCall(SNSGameHelper_getExtraInfoInt, "getExtraInfoInt(S)I");
    // String and number together arrive as é😀0|11.
    expectCall(SNSGameHelper_setExtraInfoInt, "setExtraInfoInt(SI)V");
    expectCall(SNSGameHelper_setSaveId, "setSaveId(I)V");
    expectCall(SNSGameHelper_loadGameData, "loadGameData()V");
    expectCall(SNSGameHelper_httpParametersEncode, "httpParametersEncode(SS)S");
    expectCall(SNSGameHelper_getUserDataCnt, "getUserDataCnt()I");
    expectCall(SNSGameHelper_getGameDataString, "getGameDataString()S");
    // Shares its Java name with `saveGame()`; only the string parameter selects this one.
    expectCall(SNSGameHelper_saveGameData, "saveGame(S)V");
    expectCall(SNSGameHelper_setExtraInfo, "setExtraInfoString(SS)V");
    expectCall(SNSGameHelper_getExtraInfo, "getExtraInfoString(S)S");
    expectCall(SNSGameHelper_setCnt, "setCnt(I)V");
    expectCall(SNSGameHelper_parseSaveStringFromData, "parseSaveStringFromData(S)S");
    expectCall(SNSGameHelper_exitGame, "exitGame()V");
    expectCall(SNSGameHelper_saveDocumentJson, "saveDocumentJson(S)V");
    expectCall(SNSGameHelper_readDocumentJson, "readDocumentJson()S");
    expectCall(SNSGameHelper_getConfigInt, "getConfigInt(S)I");
    expectCall(SNSGameHelper_setConfigInt, "setConfigInt(SI)V");
    expectCall(SNSGameHelper_getLocalizedString, "getLocalizedString(S)S");
    expectCall(SNSGameHelper_getConfigString, "getConfigString(S)S");
    expectCall(SNSGameHelper_getLastExitTime, "getLastExitTime()I");
    expectCall(SNSGameHelper_getFeldrinCurAPIVersion, "getFeldrinCurAPIVersion()I");
    // Java gets 10|11|é😀2|13, and the true it returns must come back.
    expectCall(SNSGameHelper_postRequest, "postRequest(IISI)Z");
    expectCall(SNSGameHelper_getNSDefaultString, "getNSDefaultString(S)S");
    expectCall(SNSGameHelper_getNSDefaultInt, "getNSDefaultInt(S)I");
    expectCall(SNSGameHelper_setNSDefaultString, "setNSDefaultString(SS)V");
    expectCall(SNSGameHelper_setNSDefaultInt, "setNSDefaultString(SI)V");
    expectCall(SNSGameHelper_getLastRateTime, "getLastRateTime()I");
    expectCall(SNSGameHelper_setlastRateTime, "setlastRateTime()V");
    expectCall(SNSGameHelper_doJavaFunction, "doJavaFunction(S)S");
    // 101 is no sample, since 10 + position stays far below it here. It comes from the C++ side
    // and goes in front. The noted values follow in order: the strings have positions 2 and 3, and
    // the last number has position 4, hence 14.
    expectCall(SNSGameHelper_createHelperOpr, "createHelperOpr(IIISSI)V", "101|10|11|é😀2|é😀3|14");
    expectCall(SNSGameHelper_getIAPItemCount, "getIAPItemCount(S)I");
    expectCall(SNSGameHelper_buyIAPItem, "buyIAPItem(S)V");
    expectCall(SNSGameHelper_getIAPItemPrice, "getIAPItemPriceString(S)S");
    expectCall(SNSGameHelper_getIAPItemDes, "getIAPItemDes(S)S");
    expectCall(SNSGameHelper_getIAPItemName, "getIAPItemName(S)S");
    expectCall(SNSGameHelper_getIAPItemIDText, "getIAPItemIDText()S");
    expectCall(SNSGameHelper_getIAPItemShowName, "getIAPItemShowName(S)S");
    expectCall(SNSGameHelper_getTotalPayment, "getTotalPayment()I");
    expectCall(SNSGameHelper_getSkipIAPCount, "getSkipIAPCount()I");
    expectCall(SNSGameHelper_onAppstoreEnter, "onAppstoreEnter()I");
    expectCall(SNSGameHelper_getPaymentCount, "getPaymentCount()I");
    expectCall(SNSGameHelper_queryGroupPurchaseList, "queryGroupPurchaseList(S)V");
    // Java methods are looked up letter for letter, so the spelling in a row has to match the Java
    // side exactly.
    expectCall(SNSGameHelper_buyGroupPruchaseItem, "buyGroupPruchaseItem(II)V");
    expectCall(SNSGameHelper_showSpin5PopupOffer, "showSpin5PopupOffer()V");
    expectCall(SNSGameHelper_isAdVisible, "isAdVisible()Z");
    expectCall(SNSGameHelper_showFlurryOffer, "showFlurryOffer()Z");
    expectCall(SNSGameHelper_showPopupOffer, "showPopupOffer()V");
    expectCall(SnsGameHelper_showPopupOfferOfType, "showPopupOfferOfType(S)Z");
    // The string has position 0 although it arrives second, because the number in front of it was
    // never noted in `sent_`.
    expectCall(SNSGameHelper_showPopupAd, "showPopupAd(IS)Z", "102|é😀0");
    expectCall(SnsGameHelper_checkDailyBonus, "checkDailyBonus()Z");
    expectCall(SNSGameHelper_showTinyMobi, "showTinyMobi()V");
    expectCall(SNSGameHelper_showRandomPopup, "showRandomPopupOffer()V");
    expectCall(SNSGameHelper_showEmailLinkPrize, "showEmailLinkPrize()V");
    expectCall(SNSGameHelper_setPopupStatus, "setPopupStatus(Z)V");
    expectCall(SNSGameHelper_showFreeGamesOffer, "showFreeGamesOffer()V");
    expectCall(SNSGameHelper_showMinigame, "showMinigame()Z");
    expectCall(SNSGameHelper_showUnlimitLife, "showUnlimitLife()Z");
    // The Java method returns nothing, so C++ answers false and not the recorder's true. The
    // lambda checks that itself and returns void, which keeps `expectRecordersAnswer` out. The +
    // turns it into a plain function pointer; without it the template could not deduce the result
    // and parameter types.
    expectCall(
        +[] { EXPECT_FALSE(SNSGameHelper_promptForGiftCode()); }, "promptForGiftCode()V");
    expectCall(SNSGameHelper_showPromotion, "showPromotion()V");
    expectCall(SNSGameHelper_getPromotionUnreadCount, "getPromotionUnreadCount()I");
    expectCall(SNSGameHelper_showVideoAd, "showVideoAd(I)V");
    expectCall(SNSGameHelper_showChaPingAd, "showChaPingAd()V");
    expectCall(SNSGameHelper_showMoreGames, "showMoreGames()V");
    expectCall(SNSGameHelper_videoBtnCanShow, "videoBtnCanShow()Z");
    expectCall(SNSGameHelper_isVideoPrepared, "isVideoPrepared()Z");
    expectCall(SNSGameHelper_hasBanner, "hasBanner()Z");
    expectCall(SNSGameHelper_isInterstitialAdLoaded, "isInterstitialAdLoaded()Z");
    expectCall(SNSGameHelper_showBanner, "showBanner()V");
    expectCall(SNSGameHelper_hideBanner, "hideBanner()V");
    expectCall(SNSGameHelper_isFacebookLoggedIn, "isFacebookLoggedIn()Z");
    expectCall(SNSGameHelper_ifGotFacebookConnectPrize, "ifGotFacebookConnectPrize()Z");
    // The C++ and Java names need not agree, as here and in the next row; the string is what the
    // call must reach.
    expectCall(SNSGameHelper_inviteFacebookFriends, "facebookInviteOrFeed()V");
    expectCall(SNSGameHelper_disconnectFacebook, "facebookLogout()V");
    expectCall(SNSGameHelper_getFacebookUsername, "getFacebookUsername()S");
    expectCall(SNSGameHelper_getFacebookIcon, "getFacebookIcon(S)S");
    expectCall(SNSGameHelper_loadFacebookIconByUid, "loadFacebookIconByUid(S)V");
    expectCall(SNSGameHelper_getFacebookUid, "getFacebookUid()S");
    expectCall(SNSGameHelper_getFBNameWithId, "getFBNameWithId(S)S");
    expectCall(SNSGameHelper_publicFBDailyBonus, "publicFBDailyBonus(SII)V");
    expectCall(SNSGameHelper_publicFBPassLevel, "publicFBPassLevel(SSI)V");
    expectCall(SNSGameHelper_livesRefillNote, "livesRefillNote(I)V");
    expectCall(SNSGameHelper_connectToFacebook, "connectToFacebook()V");
    expectCall(SNSGameHelper_fbInvite, "fbInvite()V");
    expectCall(SNSGameHelper_fbInviteById, "fbInvitewithuid(S)V");
    expectCall(SNSGameHelper_fbAskForLife, "fbAskForLife()V");
    expectCall(SNSGameHelper_sendLifeToFriend, "sendLifeToFriend(IS)V");
    // Covers both directions of a boolean: true goes out and true must come back.
    expectCall(SNSGameHelper_getFacebookMessages, "getFacebookMessages(Z)Z");
    expectCall(SNSGameHelper_facebookFrdCount, "facebookFrdCount()I");
    expectCall(SNSGameHelper_addFBMsgCheckTimes, "addFBMsgCheckTimes(SS)V");
    expectCall(SNSGameHelper_deleteAppRequest, "deleteAppRequest(S)V");
    expectCall(SNSGameHelper_fblike, "fblike()V");
    expectCall(SNSGameHelper_publishFeed, "publishFeed(S)V");
    expectCall(SNSGameHelper_getFacebookAllFriends, "getFacebookAllFriends()V");
    expectCall(SNSGameHelper_getFacebookAppMessage, "getFacebookAppMessage()V");
    expectCall(SNSGameHelper_askForGift, "askForGift(SS)V");
    expectCall(SNSGameHelper_sendGifts, "sendGifts(S)V");
    expectCall(SNSGameHelper_updateRankingData, "updateRankingData()V");
    expectCall(SNSGameHelper_getFriendsRandkingData, "getFriendsRandkingData(S)V");
    expectCall(SNSGameHelper_publishInviteCodeFeedToFacebook, "publishInviteCodeFeedToFacebook(S)V");
    expectCall(SNSGameHelper_publishFeedToFriendCircle, "publishFeedToFriendCircle()V");
    expectCall(SNSGameHelper_weixinLogin, "weixinLogin()V");
    expectCall(SNSGameHelper_weixinisLogin, "weixinisLogin()Z");
    expectCall(SNSGameHelper_weixinOpen, "weixinOpen()V");
    expectCall(SNSGameHelper_weixinInviteFriends, "weixinInviteFriends()V");
    expectCall(SNSGameHelper_weixinAddFriend, "weixinAddFriend()V");
    expectCall(SNSGameHelper_weixinPublishNote, "weixinPublishNote()V");
    expectCall(SNSGameHelper_weixinUnlimitLife, "weixinUnlimitLife()V");
    expectCall(SNSGameHelper_weixinPublishNoteFeed, "weixinPublishNoteFeed(S)V");
    expectCall(SNSGameHelper_isWeixinConnected, "isWeixinConnected()Z");
    expectCall(SNSGameHelper_getWeixinInviteCount, "getWeixinInviteCount()I");
    expectCall(SNSGameHelper_getWeixinPublishNoteStatus, "getWeixinPublishNoteStatus()I");
    expectCall(SNSGameHelper_publishWeiXinCustomerFeed, "publishWeiXinCustomerFeed(S)V");
    expectCall(SNSGameHelper_getMyWeiXinRedData, "getMyWeiXinRedData(III)V");
    expectCall(SNSGameHelper_weixinPublishUuid, "weixinPublishUuid(SS)V");
    expectCall(SNSGameHelper_getFriendWeiXinRedData, "getFriendWeiXinRedData(SI)V");
    expectCall(SNSGameHelper_sendWeixinMessageToFriend, "sendWeixinMessageToFriend(S)V");
    expectCall(SNSGameHelper_shareMessageToWeibo, "shareMessageToWeibo(S)V");
    // Here the extra number comes last: the two strings keep positions 0 and 1, and 103 follows
    // them without an entry in `sent_`.
    expectCall(SNSGameHelper_wixinSendAppLink, "wixinSendAppLink(SSI)V", "é😀0|é😀1|103");
    expectCall(SNSGameHelper_sendMsgtoKakaoFriend, "sendMsgtoKakaoFriend(SSI)V");
    // This function and `SNSGameHelper_showAlert` end in two overloads of one Java name. This one
    // takes the number first and receives 10|é😀1|é😀2|é😀3|é😀4.
    expectCall(SNSGameHelper_showAlertKakao, "showAlert(ISSSS)V");
    expectCall(SNSGameHelper_isKakaoBlocked, "isKakaoBlocked()Z");
    expectCall(SNSGameHelper_isKakaoBlockedInGame, "isKakaoBlockedInGame()Z");
    expectCall(SNSGameHelper_isNeedShowKakaoDialog, "isNeedShowKakaoDialog()Z");
    expectCall(SNSGameHelper_logoutKakao, "logoutKakao()V");
    expectCall(SNSGameHelper_RegLogoutKakao, "RegLogoutKakao()V");
    expectCall(SNSGameHelper_getSendMsgInterval, "getSendMsgInterval(SI)I");
    expectCall(SNSGameHelper_inviteKakaoFriend, "inviteKakaoFriend(SZ)V");
    expectCall(SNSGameHelper_openKakaoNotice, "openKakaoNotice()V");
    expectCall(SNSGameHelper_isKakaoIAPOffer, "isKakaoIAPOffer()Z");
    expectCall(SNSGameHelper_onGameLoadCompleted, "onGameLoadCompleted()V");
    expectCall(SNSGameHelper_trackTutorial, "trackTutorial(I)V");
    // Shows why the values carry their positions: the text is é😀0|11|é😀2|13|14, and with the last
    // two numbers swapped it would end in 14|13.
    expectCall(SNSGameHelper_trackBuyBooster, "trackBuyBooster(SISII)V");
    expectCall(SNSGameHelper_trackLevelFinish, "trackLevelFinish(SZII)V");
    expectCall(SNSGameHelper_trackLoginFb, "trackLoginFb(SS)V");
    // The double at position 1 is 1.25, so a fraction lost on the way would be seen.
    expectCall(SNSGameHelper_trackPurchase, "trackPurchase(SD)V");
    expectCall(SNSGameHelper_trackLoginSuccess, "trackLoginSuccess()V");
    expectCall(SNSGameHelper_trackReceiveSystemItem, "trackReceiveSystemItem(SSSII)V");
    expectCall(SNSGameHelper_trackLevelStart, "trackLevelStart(S)V");
    expectCall(SNSGameHelper_trackUseItem, "trackUseItem(S)V");
    expectCall(SNSGameHelper_trackSendItem, "trackSendItem(SS)V");
    expectCall(SNSGameHelper_trackReceiveItem, "trackReceiveItem(SSI)V");
    expectCall(SNSGameHelper_onEnterWorldMapNode, "onEnterWorldMapNode()V");
    expectCall(SNSGameHelper_umUse, "umUse(SID)V");
    expectCall(SNSGameHelper_umBuy, "umBuy(SID)V");
    expectCall(SNSGameHelper_umEvent, "umEvent(S)V");
    expectCall(SNSGameHelper_facebookLogEvent, "facebookLogEvent(S)V");
    // `umEvent` exists with one string, with two, and with two and a number. Three C++ functions
    // reach it, and the signature decides among them.
    expectCall(SNSGameHelper_umEventLabel, "umEvent(SS)V");
    expectCall(SNSGameHelper_umBonus, "umBonus(DI)V");
    expectCall(SNSGameHelper_umEventLabelAcc, "umEvent(SSI)V");
    expectCall(SNSGameHelper_umBeginEvent, "umBeginEvent(S)V");
    expectCall(SNSGameHelper_umEndEvent, "umEndEvent(S)V");
    expectCall(SNSGameHelper_umBeginEventLabel, "umBeginEvent(SS)V");
    expectCall(SNSGameHelper_umEndEventLabel, "umEndEvent(SS)V");
    expectCall(SNSGameHelper_umStartLevel, "umStartLevel(S)V");
    expectCall(SNSGameHelper_umFinishLevel, "umFinishLevel(S)V");
    expectCall(SNSGameHelper_umFailLevel, "umFailLevel(S)V");
    expectCall(SNSGameHelper_setUserLevel, "setUserLevel(I)V");
    // Takes the same arguments as `SNSGameHelper_umEventLabelAcc`, é😀0|é😀1|12, so only the method
    // name in the recorder's text tells the two apart.
    expectCall(SNSGameHelper_umEventWithAttributes, "umEventWithAttributes(SSI)V");
    expectCall(SNSGameHelper_openAchievement, "openAchievement()V");
    expectCall(SNSGameHelper_unlockAchievement, "unlockAchievement(I)V");
    expectCall(SNSGameHelper_googlePlayLogout, "googlePlayLogout()V");
    expectCall(SNSGameHelper_isGooglePlayLogin, "isGooglePlayLogin()Z");
    expectCall(SNSGameHelper_commitScore, "commitScore(I)V");
    expectCall(SNSGameHelper_showLeaderBoard, "showLeaderBoard()V");
    expectCall(SNSGameHelper_writeEmailToSupport, "writeEmailToSupport()V");
    expectCall(SNSGameHelper_sendEmail, "sendEmail(SSSS)V");
    expectCall(SNSGameHelper_sendFeedback, "sendFeedback()V");
    expectCall(SNSGameHelper_nimSendFeedback, "nimSendFeedback()V");
    expectCall(SNSGameHelper_nimQueryFeedback, "nimQueryFeedback(S)V");
    // Reaches the overload of `sendFeedback` that takes a string.
    expectCall(SNSGameHelper_sendFeedbacktwo, "sendFeedback(S)V");
    expectCall(SNSGameHelper_queryFeedback, "queryFeedback(S)V");
    expectCall(SNSGameHelper_sendErrorMessage, "sendErrorMessage()V");
    expectCall(SNSGameHelper_writeEmail, "writeEmail(S)V");
    // Five parameters of one type would compile in any order; 10|11|12|13|14 pins the order down.
    expectCall(SNSGameHelper_getSystemMessageData, "getSystemMessageData(IIIII)V");
    // C++ takes the string third and the last number fourth, while Java wants the numbers first.
    // So 13, from position 3, arrives before é😀2.
    expectCall(SNSGameHelper_syncSmashReward, "syncSmashRewards(IIIS)V", "10|11|13|é😀2");
    expectCall(SNSGameHelper_getActivityList, "getActivityList()V");
    expectCall(SNSGameHelper_querySmashRewards, "querySmashRewards()V");
    expectCall(SNSGameHelper_requestHelpOrderCar, "requestHelpOrderCar(IIIII)V");
    // The same swap at the end of a longer list: the number from position 6 overtakes the string
    // from position 5, so 16 follows 14 and there is no 15.
    expectCall(SNSGameHelper_helpOrderCar, "helpOrderCar(IIIIIIS)V", "10|11|12|13|14|16|é😀5");
    expectCall(SNSGameHelper_queryHelpsOrderCar, "queryHelpsOrderCar(SI)V");
    expectCall(SNSGameHelper_queryGGLRewards, "queryGGLList()V");
    // Unlike in `syncSmashRewards`, the string keeps its place between the numbers: 10|11|é😀2|13.
    expectCall(SNSGameHelper_syncGGLReward, "syncGGLReward(IISI)V");
    // Returns a long, as `convertStringDateTo1970Sec` does, so the answer must be 2^40 and not
    // -42.
    expectCall(SNSGameHelper_getCurrentTime, "getCurrentTime()J");
    expectCall(SNSGameHelper_getTodayDate, "getTodayDate()I");
    expectCall(SNSGameHelper_getCurDayUseTime, "getCurDayUseTime(I)I");
    expectCall(SNSGameHelper_convertStringDateTo1970Sec, "convertStringDateTo1970Sec(S)J");
    expectCall(SNSGameHelper_getChristmasEndTime, "getChristmasEndTime()I");
    expectCall(SNSGameHelper_isInChristmas, "isInChristmas()Z");
    expectCall(SNSGameHelper_getCurrentHour, "getCurrentHour()I");
    // Java overloads the method with an int parameter, and C++ marks that version with a 2. The
    // day and minute rows follow the same pattern.
    expectCall(SNSGameHelper_getCurrentHour2, "getCurrentHour(I)I");
    expectCall(SNSGameHelper_getCurrentYear, "getCurrentYear()I");
    expectCall(SNSGameHelper_getCurrentMonth, "getCurrentMonth()I");
    expectCall(SNSGameHelper_getCurrentDay, "getTodayDay()I");
    expectCall(SNSGameHelper_getCurrentDay2, "getTodayDay(I)I");
    expectCall(SNSGameHelper_getCurrentMinute, "getCurrentMinute()I");
    expectCall(SNSGameHelper_getCurrentMinute2, "getCurrentMinute(I)I");
    expectCall(SNSGameHelper_getCurrentSecond, "getCurrentSecond()I");
    expectCall(SNSGameHelper_getCurrentWeekDay, "getCurrentWeekDay()I");
    expectCall(SNSGameHelper_getCurrentUserID, "getCurrentUserID()S");
    expectCall(SNSGameHelper_getLocalMacAddress, "getLocalMacAddress()S");
    expectCall(SNSGameHelper_showRatingHint, "showRatingHint()V");
    expectCall(SNSGameHelper_getClientVersion, "getClientVersion()S");
    expectCall(SNSGameHelper_getLanguageCode, "getLanguageCode()S");
    expectCall(SNSGameHelper_getLanguagePath, "getLanguagePath()S");
    expectCall(SNSGameHelper_openURL, "openURL(S)V");
    expectCall(SNSGameHelper_openDownloadLink, "openDownloadLink()V");
    expectCall(SNSGameHelper_onBackPressed, "onBackPressed()V");
    expectCall(SNSGameHelper_getDeviceModel, "getDeviceModel()S");
    expectCall(SNSGameHelper_getPlatformType, "getPlatformType()I");
    expectCall(SNSGameHelper_getDeviceWidth, "getDeviceWidth()I");
    expectCall(SNSGameHelper_getDeviceHeight, "getDeviceHeight()I");
    expectCall(SNSGameHelper_isAssetsFileExist, "isAssetsFileExist(S)Z");
    expectCall(SNSGameHelper_getPackageType, "getPackageType()I");
    expectCall(SNSGameHelper_keyBackClickedInRootLayer, "keyBackClickedInRootLayer()V");
    expectCall(SNSGameHelper_toRateIt, "toRateIt()V");
    expectCall(SNSGameHelper_toRecommendApp, "recommendApp()V");
    // The boolean at the end makes this the other `showAlert` overload: é😀0|é😀1|é😀2|é😀3|true.
    expectCall(SNSGameHelper_showAlert, "showAlert(SSSSZ)V");
    expectCall(SNSGameHelper_showWeb, "showWeb(S)V");
    expectCall(SNSGameHelper_exit, "exit()V");
    expectCall(SNSGameHelper_copyToClipboard, "copyToClipboard(S)V");
    expectCall(SNSGameHelper_saveImgToPhoto, "saveImgToPhoto(S)V");
    expectCall(SNSGameHelper_updateLocation, "updateLocation()V");
    expectCall(SNSGameHelper_stopUpdateLocation, "stopUpdateLocation()V");
    expectCall(SNSGameHelper_getCurrentLanguage, "getCurrentLanguage()S");
    expectCall(SNSGameHelper_getOriginCountryCode, "getOriginCountryCode()S");
    expectCall(SNSGameHelper_showNotice, "showNotices()V");
    expectCall(SNSGameHelper_isXiaoMi, "whetherXiaoMi()Z");
    expectCall(SNSGameHelper_hideSystemUI, "hideSystemUI()V");
    expectCall(SNSGameHelper_isNetworkEnabled, "isNetworkEnabled()Z");
    expectCall(SNSGameHelper_getDownloadLink, "getDownloadLink()S");
    expectCall(SNSGameHelper_isContainsEmoji, "isContainsEmoji(S)Z");
    expectCall(SNSGameHelper_getPackageName, "getPackageName()S");
    expectCall(SNSGameHelper_shakeItSelf, "shakeSelf()V");
    expectCall(SNSGameHelper_getReportPath, "getReportPath()S");
    // In this row and the next three, Java says Remote where C++ says Download.
    expectCall(SNSGameHelper_getDownloadFilePath, "getRemoteFilePath(S)S");
    expectCall(SNSGameHelper_isDownloadFileExists, "isRemoteFileExists(S)Z");
    expectCall(SNSGameHelper_getDownloadFolderPath, "getRemoteFolderPath()S");
    expectCall(SNSGameHelper_getDownloadSubFolderFilePath, "getRemoteSubFolderFilePath(SS)S");
    // The text does not go out as it is: é😀0 is encoded first, so the expected text is built with
    // the same function and key. The row shows that the payload arrives whole, and says nothing
    // about the encoding itself. The * needs a result to be there.
    expectCall(SNSGameHelper_show2DBCode, "show2DBCode(S)V", *encodeBytes("é😀0", getEncodeKey()));
    expectCall(SNSGameHelper_scan2DBCode, "scan2DBCode()V");
    // Asks the question the other way round and so has to stay below the last row: no Java method
    // may be left without a call. A method added there needs a row here.
    EXPECT_EQ(run("Recorder", "neverCalled"), "");
}

}  // namespace
}  // namespace quorrix::test
