package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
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

    default void copyToClipboard(String text) { Engine.setClipboard(text); }

    /** Copies the picture into the player's picture folder, or beside the save if there is no such folder. */
    default void saveImgToPhoto(String path) {
        Path pictures = Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")), "Pictures");
        Path album = Files.isDirectory(pictures) ? pictures : Engine.dataFolder().resolve("pictures");
        try {
            Files.createDirectories(album);
            Files.copy(Path.of(path), unusedPictureName(album));
            Engine.showNotice(Message.PICTURE_SAVED.text(album));
        } catch (IOException | InvalidPathException e) {
            System.err.println("Quorrix error: cannot save a picture in " + album + ": " + e);
            Message.PICTURE_FAILED.show();
        }
    }

    private static Path unusedPictureName(Path album) {
        for (int number = 1; ; number++) {
            Path candidate = album.resolve("Quorrix-" + number + ".png");
            if (!Files.exists(candidate)) return candidate;
        }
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
