package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import com.zarvell.storage.Json;
import java.nio.file.Path;
import java.util.Map;
import java.util.Objects;

/** The JSON commands, and the other requests that the game waits on by id. Each of those gets its answer. */
public interface CommandCalls {
    int FAILED = -1;
    int SHARED = 1;

    int REWARDED_VIDEO = 101;
    int ADVERT_WALL = 102;
    int HELPER_QUERY = 107;
    int SHARE = 108;

    default String doJavaFunction(String json) {
        Map<String, Object> command = Json.parseObject(json);
        if (command == null) return null;
        int request = number(command, "reqId");
        switch (number(command, "func")) {
            case REWARDED_VIDEO -> {
                Message.NO_VIDEOS.show();
                answer(request, FAILED);
            }
            case ADVERT_WALL -> Message.NO_OFFERS.show();
            case HELPER_QUERY -> Engine.post(() -> SNSGameHelper.processFuncCallbackIIV(request, FAILED, null));
            case SHARE -> answer(request, share(command));
            default -> {} // Advert placements and points: the player has asked for nothing.
        }
        return null;
    }

    default boolean showPopupAd(int request, String name) {
        Engine.post(() -> SNSGameHelper.processFuncCallbackString(request, Integer.toString(FAILED)));
        return false;
    }

    default void createHelperOpr(int request, int first, int second, String text1, String text2, int third) {
        Engine.post(() -> SNSGameHelper.processFuncCallbackISS(request, FAILED, null));
    }

    default void wixinSendAppLink(String title, String text, int request) {
        Message.NO_SOCIAL.show();
        answer(request, FAILED);
    }

    /** Refused, so the game waits for no answer. */
    default boolean postRequest(int request, int kind, String text, int value) { return false; }

    /** The text goes to the clipboard. A picture goes to the album, since the clipboard takes none. */
    private static int share(Map<String, Object> command) {
        if (!Engine.setClipboard((text(command, "title") + " " + text(command, "url")).strip())) {
            Message.COPY_FAILED.show();
            return FAILED;
        }
        String picture = text(command, "image");
        Path album = picture.isEmpty() ? null : Album.add(picture);
        if (album == null) Message.SHARE_COPIED.show();
        else Message.SHARE_WITH_PICTURE.show(album);
        return SHARED;
    }

    private static void answer(int request, int value) {
        Engine.post(() -> SNSGameHelper.processFuncCallback(request, value));
    }

    private static int number(Map<String, Object> command, String name) {
        return command.get(name) instanceof Double number ? number.intValue() : FAILED;
    }

    private static String text(Map<String, Object> command, String name) {
        return Objects.toString(command.get(name), "");
    }
}
