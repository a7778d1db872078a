package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import java.nio.file.Path;

/** The computer and the program: language, version, clipboard and pictures. */
public interface DeviceCalls {
    default String getLanguageCode() { return Language.code(); }
    default String getLanguagePath() { return Language.current().path; }
    default String getCurrentLanguage() { return Language.LOCALE.getLanguage(); }
    default String getOriginCountryCode() { return Language.LOCALE.getCountry(); }
    default String getLocalizedString(String key) { return CloudTexts.translate(key); }

    default String getClientVersion() { return DeviceCalls.class.getPackage().getImplementationVersion(); }
    default String getPackageName() { return "com.zarvell.quorrix"; }
    default String getDeviceModel() { return System.getProperty("os.name") + " " + System.getProperty("os.arch"); }

    default boolean isContainsEmoji(String text) {
        return text != null && text.codePoints().anyMatch(DeviceCalls::isEmoji);
    }

    /** Close enough: the symbols from the watch face on, which leaves out signs such as the degree. */
    private static boolean isEmoji(int character) {
        return character >= '\u231a' && Character.getType(character) == Character.OTHER_SYMBOL;
    }

    default void copyToClipboard(String text) {
        if (!Engine.setClipboard(text)) Message.COPY_FAILED.show();
    }

    default void saveImgToPhoto(String path) {
        Path album = Album.add(path);
        if (album == null) Message.PICTURE_FAILED.show();
        else Message.PICTURE_SAVED.show(album);
    }

    // What only a phone or a store edition has

    default String getLocalMacAddress() { return ""; }
    default String getDownloadLink() { return ""; }
    default int getPlatformType() { return 0; }
    default int getPackageType() { return 0; }
    default int getFeldrinCurAPIVersion() { return 0; }
    default int getDeviceWidth() { return 0; }
    default int getDeviceHeight() { return 0; }
    default boolean whetherXiaoMi() { return false; }
    default boolean isNetworkEnabled() { return false; }
    default void updateLocation() {}
    default void stopUpdateLocation() {}
    default void shakeSelf() {}
    default void hideSystemUI() {}
    default void showNotices() {}
    default void showRatingHint() {}
    default void toRateIt() { Message.NO_RATING.show(); }
    default void recommendApp() { Message.NOT_AVAILABLE.show(); }
    default void openDownloadLink() { Message.NOT_AVAILABLE.show(); }
    default void openURL(String url) { Message.NOT_AVAILABLE.show(); }
    default void showWeb(String url) { Message.NOT_AVAILABLE.show(); }
    default void show2DBCode(String payload) { Message.NOT_AVAILABLE.show(); }
    default void scan2DBCode() { Message.NOT_AVAILABLE.show(); }
}
