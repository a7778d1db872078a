package com.zarvell.checks;

import static com.zarvell.checks.Checks.expect;
import static com.zarvell.checks.Checks.expectEqual;

import com.zarvell.apphelper.SNSGameHelper;
import com.zarvell.host.Engine;
import com.zarvell.storage.BackgroundWriter;
import com.zarvell.storage.Json;
import com.zarvell.storage.PlayerFiles;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.locks.LockSupport;

final class StorageChecks {
    private static final int KILLS = 200;
    private static final int LONGEST_LIFE_NANOS = 20_000_000;

    private StorageChecks() {}

    static void failedWrite() throws Exception {
        Game.store("old");
        Path obstacle = Files.createDirectories(Game.SAVE.resolveSibling("save.json.new").resolve("obstacle"));
        List<Path> failures = new CopyOnWriteArrayList<>();
        BackgroundWriter writer = new BackgroundWriter((file, cause) -> failures.add(file));
        writer.write(Game.SAVE, "new");
        writer.flush();
        expectEqual(failures, List.of(Game.SAVE));
        expectEqual(Files.readString(Game.SAVE), "old");

        // Any write that succeeds brings the failed one back.
        Files.delete(obstacle);
        writer.write(Game.SAVE.resolveSibling("other.json"), "other");
        writer.flush();
        expectEqual(Files.readString(Game.SAVE), "new");
    }

    static void values() throws Exception {
        String userId;
        try (PlayerFiles files = SNSGameHelper.openPlayerFiles()) {
            SNSGameHelper helper = new SNSGameHelper(files);
            userId = helper.getCurrentUserID();
            helper.setNSDefaultString("text", "\"😀\"\n\\");
            helper.setNSDefaultString(null, "nowhere");
            for (int i = 1; i <= 1000; i++) helper.setNSDefaultString("number", -i);
            helper.saveDocumentJson("{\"token\":\"T\"}");
        }
        try (PlayerFiles files = SNSGameHelper.openPlayerFiles()) {
            SNSGameHelper helper = new SNSGameHelper(files);
            expectEqual(helper.getCurrentUserID(), userId);
            expectEqual(helper.getNSDefaultString("text"), "\"😀\"\n\\");
            expectEqual(helper.getNSDefaultInt("number"), -1000);
            expectEqual(helper.getNSDefaultInt("text"), 0);
            expectEqual(helper.readDocumentJson(), "{\"token\":\"T\"}");
        }
    }

    static void killWhileSaving() throws Exception {
        Random random = new Random(1);
        Game.store(numberedSave(0));
        int newest = 0;
        int killedInMidWrite = 0;
        for (int kill = 0; kill < KILLS; kill++) {
            Process saver = startSaver();
            expectEqual(saver.getInputStream().read(), (int) '!');
            LockSupport.parkNanos(random.nextInt(LONGEST_LIFE_NANOS));
            saver.destroyForcibly().waitFor();

            String stored = Files.readString(Game.SAVE);
            int number = numberOf(stored);
            expectEqual(stored, numberedSave(number));
            expect(number >= newest, "no save older than one that was stored before");
            newest = number;
            if (Files.deleteIfExists(Game.SAVE.resolveSibling("save.json.new"))) killedInMidWrite++;
        }
        expect(newest > 0 && killedInMidWrite > 0, "that the kills met saves under way");
    }

    /** The process that is killed: it holds the player's folder and saves without end. */
    public static void main(String[] arguments) throws IOException {
        PlayerFiles files = SNSGameHelper.openPlayerFiles();
        int number = files.save.get().isEmpty() ? 0 : numberOf(files.save.get());
        files.save.set(numberedSave(++number));
        System.out.print('!');
        System.out.flush();
        while (Files.exists(Engine.dataFolder())) {
            files.save.set(numberedSave(++number));
        }
    }

    private static String numberedSave(int number) {
        return "{\"number\":" + number + ",\"filling\":\"" + ("😀" + number).repeat(1000 + number % 7 * 1000) + "\"}";
    }

    private static int numberOf(String save) {
        Map<String, Object> members = Json.parseObject(save);
        expect(members != null, "a whole save");
        return ((Double) members.get("number")).intValue();
    }

    private static Process startSaver() throws IOException {
        String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
        String classPath = System.getProperty("java.class.path");
        return new ProcessBuilder(java, "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData",
                        "-cp", classPath, StorageChecks.class.getName())
                .redirectErrorStream(true)
                .start();
    }
}
