package com.zarvell.host;

import java.net.URISyntaxException;
import java.nio.file.Path;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The native engine as the Java side sees it. Off the frame thread, use only {@link #post} and {@link #quit}. */
public final class Engine {
    /** Hears the index of the button that closed an alert, and what stood in its field. */
    public interface Answer {
        void accept(int button, String typed);
    }

    private static final Queue<Runnable> posted = new ConcurrentLinkedQueue<>();
    private static volatile boolean quitting;

    private Engine() {}

    /** Where the player's files are kept. */
    public static Path dataFolder() {
        String base = System.getenv("XDG_DATA_HOME");
        if (base != null && base.startsWith("/")) return Path.of(base, "quorrix");
        return homeFolder().resolve(".local/share/quorrix");
    }

    public static Path homeFolder() {
        return Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")));
    }

    public static Path contentFolder() {
        return programFolder().resolve("content");
    }

    /** Loads the library that lies beside this program, which creates the application object. */
    public static void loadLibrary() {
        System.load(programFolder().resolve(System.mapLibraryName("quorrix")).toString());
    }

    /** Opens the window and launches the application. A failure has been logged. */
    public static boolean launch() {
        return launch(contentFolder().toString(), dataFolder().toString());
    }

    /** Runs what was posted and then one frame; false once it is time to {@link #finish}. */
    public static boolean runFrame() {
        // What a task posts waits for the next frame.
        for (int waiting = posted.size(); waiting > 0; waiting--) posted.remove().run();
        return !quitting && step();
    }

    /** Lets the game save itself, and ends it. */
    public static native void finish();

    /** Runs the task on the frame thread, between two frames. */
    public static void post(Runnable task) {
        posted.add(task);
    }

    public static void quit() {
        quitting = true;
    }

    /** Shows a line that goes away by itself. */
    public static native void showNotice(String text);

    /** The first button is the primary one and the back key presses the last. The answer comes between two frames. */
    public static void showAlert(String title, String text, String[] buttons, boolean withField, Answer answer) {
        showMessageBox(title, text, buttons, withField, (button, typed) -> post(() -> answer.accept(button, typed)));
    }

    /** An alert whose answer nobody waits for. */
    public static void showAlert(String title, String text, String... buttons) {
        showMessageBox(title, text, buttons, false, (button, typed) -> {});
    }

    /** False if the desktop did not take the text. */
    public static native boolean setClipboard(String text);

    public static native String getClipboard();

    private static native boolean launch(String contentFolder, String dataFolder);

    private static native boolean step();

    private static native void showMessageBox(
            String title, String text, String[] buttons, boolean withField, Answer answer);

    private static Path programFolder() {
        try {
            return Path.of(Engine.class.getProtectionDomain().getCodeSource().getLocation().toURI()).getParent();
        } catch (URISyntaxException e) {
            throw new IllegalStateException(e);
        }
    }
}
