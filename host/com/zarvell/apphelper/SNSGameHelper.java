package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import com.zarvell.storage.PlayerFiles;
import java.io.IOException;

/**
 * The game's one door to the platform. The native library finds the helper's methods, which it inherits subject by
 * subject, by name and signature; the native methods here are the way back. Both belong to the frame thread.
 */
public class SNSGameHelper extends StorageCalls
        implements AlertCalls, AnalyticsCalls, CalendarCalls, CommandCalls, CommerceCalls, DeviceCalls, ServiceCalls,
                SocialCalls {
    private static SNSGameHelper helper;

    public SNSGameHelper(PlayerFiles files) {
        super(files);
    }

    /** The game asks anew for every call; while it is null, every call gives its default. */
    public static SNSGameHelper getHelper() {
        return helper;
    }

    public static void setHelper(SNSGameHelper newHelper) {
        helper = newHelper;
    }

    /** Claims the player's folder for this process. The exception's message is fit for the terminal. */
    public static PlayerFiles openPlayerFiles() throws IOException {
        try {
            return new PlayerFiles(Engine.dataFolder(), new WriteFailures());
        } catch (PlayerFiles.InUseException e) {
            throw new IOException("the game is already running", e);
        } catch (IOException e) {
            throw new IOException("cannot use " + Engine.dataFolder() + ": " + e, e);
        }
    }

    // The save

    public static native boolean setGameData(String text);
    public static native String getGameData();

    // Resources and purchases

    public static native int addGameResourceNative(int type, int amount);
    public static native int getGameResourceNative(int type);
    public static native int getGameLevel();
    public static native int setGoldsAmount();
    public static native void purchaseSucceedNative(String text);
    public static native void onBuyIapItemCompleted(String item);
    public static native int showIapWheel(int amount);
    public static native boolean isIapWheelShown();
    public static native void getAvertConfig();

    // The app's life and the device

    public static native void setLoadingDoneNative();
    public static native void pauseGame(boolean pause);
    public static native void onDestroyNative();
    public static native String getResolutionDirNative();
    public static native void onPhoneShaked();
    public static native void onPhoneUpdateLocation(double latitude, double longitude);

    // Answers by request id

    public static native void processFuncCallback(int id, int value);
    public static native void processFuncCallbackString(int id, String text);
    public static native void processFuncCallbackISS(int id, int value, String json);
    public static native void processFuncCallbackIIV(int id, int value, String json);
    public static native void processCallbackFunc0(int id);
    public static native void onRequestFinishedNative(int first, int second, String text);

    // Answers into the result slots

    public static native void gameFeedCallBack(int status);
    public static native void sendEmailReslut(int first, int second);
    public static native void nimGameFeedCallBack(int status, String text);
    public static native void nimQueryFeedbackHttpCallBack(int status, String text);
    public static native void queryFeedbackCallback(int status, String json);
    public static native void getActivityListCallback(int status, String json);
    public static native void getSystemMessageCallback(int status, String json);
    public static native void querySmashRewardsCallback(int status, String json);
    public static native void syncSmashRewardCallback(int status, String json);
    public static native void queryRedBoxExpireSaveIdCallback(int status, String json);
    public static native void receiveRedBoxSaveIdCallbackN(int status, String json);
    public static native void requestHelpOrderCarCallBack(int status, String json);
    public static native void helpOrderCarCarCallBack(int status, String json);
    public static native void syncGGLRewardCallback(int status, String json);
    public static native void queryGGLListCallback(int status, String json);
    public static native void queryGroupPurchaseListCallback(int status, String json);
    public static native void buyGroupPruchaseItemCallback(int status, String json);
    public static native void zbarCallBack(String scanned);

    // Facebook

    public static native void onFacebookLoginFinished();
    public static native void onFacebookGetFrds(String json);
    public static native void onFacebookGetInviteFrds(String json);
    public static native void addFBMessage(String id, String uid, String data, String message, String name);
    public static native void clearFBMessage();
    public static native void WeeklyBonusTimes(int count);

    // The cloud save

    public static native String getSerialNumberOfSaveFile();
    public static native int getUserDocumentSaveId();
    public static native void bindSNSIdNative(String uuid, String userName);
    public static native void alertCallBackNative(int button, String input);

    // Without effect in this game, but for a debug line

    public static native void addGMEmail(String first, String second);
    public static native void setGameDataFB(String text);
    public static native void severToSetMissionByTag();
    public static native void addWeekGameRewardNative();
    public static native void updateWorldMapUINative();
    public static native void processSendLifeCallback();
    public static native void processFacebookInviteCallback();
    public static native void gameReliveReward();
    public static native void videoAdReward();
    public static native String getUserIconNative();

    // Without any effect in this game

    public static native void purchaseAlipayNative();
    public static native void updateWorldMapNodeUINative();
    public static native void requestFriendDataFromMainScene();
    public static native void onGameCenterSignIn();
    public static native void onReceivedFrdRequest();
    public static native void updateMessageUI();
    public static native void updateUnlimitlifDataAndUI();
    public static native void updateGooglePlayButtons();
    public static native void removeAllKakaoFriend();
    public static native void addKakaoFriend();
    public static native void postRequestNative();
    public static native void alertCallback();
    public static native void kakaoLogoutFinished();
    public static native void onKakaoInviteSend();
    public static native void updateConfigUI();
    public static native void onKakaoLogoutSeccess();
    public static native void initGame();
    public static native void showPurchaseReward();
    public static native void getFacebookAllFriendsCompleted();
    public static native void getFacebookAppMessageCompleted();
    public static native void sendGiftCompleted();
    public static native void getFriendsRandkingDataCompleted();
    public static native void addSendedFacebookName();
    public static native void postNewCrossGameCountChangedNotificationNative();
    public static native void queryHelpsOrderCarCallBack();
    public static native void onWeixinFeedSucceedNative();
    public static native String getUIDNative();
    public static native String getUserNameNative();
    public static native String GetFacebookRankingData();
    public static native int getWorldIndexNative();
    public static native int getKakaoInviteCount();
    public static native int getKakaoMessageStampNative();
}
