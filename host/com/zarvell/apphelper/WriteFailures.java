package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import com.zarvell.storage.BackgroundWriter;
import java.io.IOException;
import java.nio.file.Path;
import java.time.Duration;
import java.time.Instant;

/**
 * Explains the first failed write in an alert, and reminds the player of later ones no more than once a minute. The
 * terminal hears the system's reason each time the player is told.
 */
final class WriteFailures implements BackgroundWriter.FailureListener {
    private static final Duration QUIET_TIME = Duration.ofMinutes(1);

    private static volatile Instant lastNotice;

    static boolean anySoFar() {
        return lastNotice != null;
    }

    @Override
    public void writeFailed(Path file, IOException cause) {
        Instant now = Instant.now();
        if (anySoFar() && now.isBefore(lastNotice.plus(QUIET_TIME))) return;
        Engine.post(anySoFar() ? Message.WRITE_FAILED::show : () -> explain(file.getParent()));
        lastNotice = now;
        System.err.println("Quorrix error: cannot write " + file + ": " + cause);
    }

    private static void explain(Path folder) {
        Engine.showAlert(Message.CANNOT_SAVE_TITLE.text(), Message.CANNOT_SAVE_TEXT.text(folder), Message.OK.text());
    }
}
