package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import java.util.Objects;
import java.util.stream.Stream;

/** Alerts, and the ways out of the game. */
public interface AlertCalls {
    /** The game hears 1 for the first button and 0 for the second. */
    default void showAlert(String message, String title, String first, String second, boolean withInput) {
        Engine.showAlert(title, message, buttons(first, second), withInput,
                (button, typed) -> SNSGameHelper.alertCallBackNative(button == 0 && first != null ? 1 : 0, typed));
    }

    /** The game has no use for the answer to this kind. */
    default void showAlert(int tag, String title, String message, String confirm, String cancel) {
        Engine.showAlert(title, message, buttons(confirm, cancel));
    }

    /** Asks whether to quit. */
    default void onBackPressed() {
        Message text = WriteFailures.anySoFar() ? Message.QUIT_TEXT_UNSAVED : Message.QUIT_TEXT;
        String[] buttons = {Message.QUIT.text(), Message.STAY.text()};
        Engine.showAlert(Message.QUIT_TITLE.text(), text.text(), buttons, false, (button, typed) -> {
            if (button == 0) Engine.quit();
        });
    }

    default void keyBackClickedInRootLayer() { onBackPressed(); }
    default void exit() { Engine.quit(); }

    /** Those that are given; an alert always has at least one. */
    private static String[] buttons(String first, String second) {
        if (first == null && second == null) return new String[] {Message.OK.text()};
        return Stream.of(first, second).filter(Objects::nonNull).toArray(String[]::new);
    }
}
