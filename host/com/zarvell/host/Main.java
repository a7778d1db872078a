package com.zarvell.host;

import com.zarvell.apphelper.SNSGameHelper;
import com.zarvell.storage.PlayerFiles;
import java.io.IOException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Runs the game on the desktop. The main thread is the frame thread. */
public final class Main {
    private static final int SECONDS_TO_FINISH = 10;

    private Main() {}

    public static void main(String[] arguments) {
        CountDownLatch finished = new CountDownLatch(1);
        Runtime.getRuntime().addShutdownHook(new Thread(() -> quitAndWait(finished)));
        boolean played;
        try {
            played = play();
        } finally {
            finished.countDown();
        }
        if (!played) System.exit(1);
    }

    private static boolean play() {
        try {
            Engine.loadLibrary();
        } catch (UnsatisfiedLinkError e) {
            System.err.println("Quorrix error: cannot load the game: " + e.getMessage());
            return false;
        }
        try (PlayerFiles files = SNSGameHelper.openPlayerFiles()) {
            return run(new SNSGameHelper(files));
        } catch (IOException e) {
            System.err.println("Quorrix error: " + e.getMessage());
            return false;
        }
    }

    private static boolean run(SNSGameHelper helper) {
        SNSGameHelper.setHelper(helper);
        if (!Engine.launch()) return false;
        helper.start();
        while (Engine.runFrame()) {}
        Engine.finish();
        helper.stop();
        return true;
    }

    /** An interrupt from the terminal ends the game as closing its window does. */
    private static void quitAndWait(CountDownLatch finished) {
        Engine.quit();
        try {
            finished.await(SECONDS_TO_FINISH, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
