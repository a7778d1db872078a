package com.zarvell.checks;

import static com.zarvell.checks.Checks.expect;
import static com.zarvell.checks.Checks.expectEqual;
import static java.nio.charset.StandardCharsets.UTF_8;

import com.zarvell.apphelper.SNSGameHelper;
import com.zarvell.storage.Json;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Map;

final class SaveChecks {
    private static final int GOLD_TO_ADD = 1;
    private static final int GOLD_TO_READ = 2;

    private SaveChecks() {}

    private static String save(int gold, String filling) {
        return "{\"goldbar\":" + gold + ",\"cnt\":7,\"is_first_run\":\"NO\",\"tutorials\":[],"
                + "\"unknown\":{\"name\":\"😀é\\\"\\n\",\"list\":[1.5,null,true]},\"filling\":\"" + filling + "\"}";
    }

    static void roundTrip() throws Exception {
        Game game = Game.start(null);
        String save = null;
        for (int bytes : new int[] {200, 127_999, 128_000, 1_000_000}) {
            save = save(5, "x".repeat(bytes - save(5, "").getBytes(UTF_8).length));
            SNSGameHelper.setGameData(save);
            expectEqual(SNSGameHelper.getGameData(), save);
        }
        game.helper.saveGame();
        game.helper.stop();
        game.files.close();
        expectEqual(Files.readString(Game.SAVE), save);
    }

    static void firstRun() throws Exception {
        Game game = Game.start(null);
        game.play(10);
        expectEqual(Json.parseObject(game.finish()).get("goldbar"), 100.0);
        for (String name : new String[] {"save.json", "preferences.json"}) {
            Path file = Game.SAVE.resolveSibling(name);
            expectEqual(PosixFilePermissions.toString(Files.getPosixFilePermissions(file)), "rw-------");
        }
    }

    static void damagedSave() throws Exception {
        String damaged = save(900, "").substring(0, 40);
        Game.store(damaged);
        Files.writeString(Game.SAVE.resolveSibling("save.json.damaged-1"), "an earlier one");
        Game game = new Game();
        game.helper.setCnt(500);
        game.launch();
        game.helper.start();
        expectEqual(game.helper.getUserDataCnt(), 0);
        game.play(10);
        expectEqual(Json.parseObject(game.finish()).get("goldbar"), 100.0);
        expectEqual(Files.readString(Game.SAVE.resolveSibling("save.json.damaged-1")), "an earlier one");
        expectEqual(Files.readString(Game.SAVE.resolveSibling("save.json.damaged-2")), damaged);
    }

    static void requestBeforeHandOver() throws Exception {
        Game.store(save(900, ""));
        Game game = new Game();
        game.launch();
        game.helper.saveGame();
        game.play(3);
        expectEqual(game.finish(), save(900, ""));
    }

    static void serverCopy() throws Exception {
        Game game = Game.start(save(900, ""));
        SNSGameHelper helper = game.helper;
        helper.setExtraInfoString("document_version", "1");
        String copy = helper.getGameDataString();
        expectEqual(Json.parseObject(copy.substring(36)),
                Map.of("extInfo", Map.of("document_version", "1"), "gameData", save(900, "")));
        expectEqual(helper.getUserDataCnt(), 7);
        helper.setCnt(20);
        expectEqual(helper.getUserDataCnt(), 20);

        SNSGameHelper.addGameResourceNative(GOLD_TO_ADD, 50);
        String[] unsound = {null, "", "   ", save(1, ""), copy.replace("900", "999"), copy.substring(0, 100)};
        for (String text : unsound) {
            helper.saveGame(text);
            helper.loadGameData();
            expectEqual(SNSGameHelper.getGameResourceNative(GOLD_TO_READ), 950);
        }
        // Neither a save request that is still waiting nor one on the way out may touch the replacement.
        SNSGameHelper.addGameResourceNative(GOLD_TO_ADD, 50);
        helper.saveGame(copy);
        helper.loadGameData();
        helper.exitGame();
        SNSGameHelper.addGameResourceNative(GOLD_TO_ADD, 50);
        game.play(1);
        expectEqual(game.finish(), save(900, ""));
    }

    static void parsersAgree() throws Exception {
        Game.start(null);
        String[] values = {
            "\"\\ud83d\\ude00\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\u12\"", "\"\\x\"",
            "-0.5E+3", "1.", "-", "tru", "[1,]",
            "1".repeat(63), "1".repeat(64), "[".repeat(999) + "]".repeat(999), "[".repeat(1000) + "]".repeat(1000),
        };
        int accepted = 0;
        for (String value : values) {
            String save = "{\"goldbar\":77,\"value\":" + value + "}";
            if (Json.parseObject(save) == null) continue;
            accepted++;
            SNSGameHelper.setGameData(save);
            expect(SNSGameHelper.getGameResourceNative(GOLD_TO_READ) == 77, "the game reads " + value);
        }
        expectEqual(accepted, 4);
    }
}
