package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import java.util.Objects;
import java.util.stream.Stream;

/** Alerts, and the ways out of the game. */
public interface AlertCalls {
    /** The game hears 1 for the first button and 0 for the second. For want of a field, input is the clipboard. */
    default void showAlert(String message, String title, String first, String second, boolean withInput) {
        String text = Objects.toString(message, "");
        if (withInput) text = (text + "\n" + Message.INPUT_FROM_CLIPBOARD.text()).strip();
        Engine.showAlert(Objects.toString(title, ""), text, buttons(first, second), pressed -> {
            String input = withInput ? Engine.getClipboard().strip() : "";
            SNSGameHelper.alertCallBackNative(pressed == 0 && first != null ? 1 : 0, input);
        });
    }

    /** The game has no use for the answer to this kind. */
    default void showAlert(int tag, String title, String message, String confirm, String cancel) {
        String text = Objects.toString(message, "");
        Engine.showAlert(Objects.toString(title, ""), text, buttons(confirm, cancel), pressed -> {});
    }

    /** Asks whether to quit. */
    default void onBackPressed() {
        Message text = WriteFailures.anySoFar() ? Message.QUIT_TEXT_UNSAVED : Message.QUIT_TEXT;
        String[] buttons = {Message.QUIT.text(), Message.STAY.text()};
        Engine.showAlert(Message.QUIT_TITLE.text(), text.text(), buttons, pressed -> {
            if (pressed == 0) Engine.quit();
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
