package com.zarvell.checks;

import com.zarvell.host.Engine;
import com.zarvell.storage.Json;
import java.io.IOException;

/** The host's part in the tests of the cloud prompts: a player with 900 gold, whose save in the cloud holds 55. */
final class CloudPlayer {
    private static Game game;

    private CloudPlayer() {}

    /** Answers the copy that the cloud holds. */
    static String prepare() throws IOException {
        game = new Game();
        game.files.save.set(save(55));
        String copy = game.helper.getGameDataString();
        game.files.save.set(save(900));
        game.helper.saveDocumentJson("{\"documentId\":\"7\",\"token\":\"T\",\"secret\":\"S\"}");
        return copy;
    }

    static void start() {
        game.launch();
        game.helper.start();
    }

    static String runFrame() {
        return Engine.runFrame() ? "running" : "ended";
    }

    /** Answers the gold on the disk and the id of the stored document. */
    static String finish() throws IOException {
        Double gold = (Double) Json.parseObject(game.finish()).get("goldbar");
        return gold.intValue() + " gold in document " + Json.parseObject(game.files.document.get()).get("documentId");
    }

    private static String save(int gold) {
        return "{\"goldbar\":" + gold + ",\"cnt\":7,\"is_first_run\":\"NO\"}";
    }
}
