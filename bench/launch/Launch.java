import com.zarvell.host.Engine;
import com.zarvell.host.Main;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Starts the floor or the game, and prints: when it was ready (ms since 1970), peak memory (kB), writes while saving. */
public final class Launch implements Runnable {
    private static final int FRAMES_PER_CARD = 50;
    private static final int SAVES = 50;

    private long readyAt;
    private long writes;
    /** Counted from the menu's first. */
    private int frame;

    private static native boolean showsMenu();

    private static native void save();

    private static native boolean openCard(int card);

    public static void main(String[] arguments) {
        Launch launch = new Launch();
        if (arguments[0].equals("floor")) {
            launch.runFloor();
        } else {
            Engine.post(launch);
            Main.main(new String[0]);
        }
        System.out.println(launch.readyAt + " " + figure("/proc/self/status", "VmHWM:") + " " + launch.writes);
    }

    private void runFloor() {
        Engine.loadLibrary();
        if (!Engine.launch()) System.exit(1);
        Engine.runFrame();
        readyAt = System.currentTimeMillis();
    }

    /** Between the game's frames: waits for the menu, saves a few times, then opens one card after another. */
    @Override
    public void run() {
        Engine.post(this);
        if (readyAt == 0 && !showsMenu()) return;
        if (frame == 0) readyAt = System.currentTimeMillis();
        if (frame == 0) writes = -figure("/proc/thread-self/io", "syscw:");
        if (frame < SAVES) save();
        if (frame == SAVES) writes += figure("/proc/thread-self/io", "syscw:");
        int touring = frame++ - SAVES;
        if (touring >= 0 && touring % FRAMES_PER_CARD == 0 && !openCard(touring / FRAMES_PER_CARD)) Engine.quit();
    }

    private static long figure(String file, String name) {
        try {
            for (String line : Files.readAllLines(Path.of(file))) {
                if (line.startsWith(name)) return Long.parseLong(line.replaceAll("\\D", ""));
            }
            throw new IOException(name + " is not in " + file);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
