package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import com.zarvell.storage.BackgroundWriter;
import java.io.IOException;
import java.nio.file.Path;
import java.time.Duration;
import java.time.Instant;

/** Reports each failed write on the terminal, and to the player no more than once a minute. */
final class WriteFailures implements BackgroundWriter.FailureListener {
    private static final Duration QUIET_TIME = Duration.ofMinutes(1);

    private static volatile Instant lastNotice;

    static boolean anySoFar() {
        return lastNotice != null;
    }

    @Override
    public void writeFailed(Path file, IOException cause) {
        System.err.println("Quorrix error: cannot write " + file + ": " + cause);
        Instant now = Instant.now();
        if (anySoFar() && now.isBefore(lastNotice.plus(QUIET_TIME))) return;
        lastNotice = now;
        Engine.post(Message.WRITE_FAILED::show);
    }
}
