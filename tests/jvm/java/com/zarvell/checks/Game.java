package com.zarvell.checks;

import com.zarvell.apphelper.SNSGameHelper;
import com.zarvell.host.Engine;
import com.zarvell.storage.PlayerFiles;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** The steps of the host's main program, one at a time. */
final class Game {
    static final Path SAVE = Engine.dataFolder().resolve("save.json");

    final PlayerFiles files = SNSGameHelper.openPlayerFiles();
    final SNSGameHelper helper = new SNSGameHelper(files);

    Game() throws IOException {
        loadLibrary();
        SNSGameHelper.setHelper(helper);
    }

    static void loadLibrary() {
        Engine.loadLibrary();
    }

    /** Launches on a stored save, or on none for null, and hands it over. */
    static Game start(String storedSave) throws IOException {
        if (storedSave != null) store(storedSave);
        Game game = new Game();
        game.launch();
        game.helper.start();
        return game;
    }

    static void store(String save) throws IOException {
        Files.createDirectories(SAVE.getParent());
        Files.writeString(SAVE, save);
    }

    void launch() {
        Checks.expect(Engine.launch(), "the game launches");
    }

    void play(int frames) {
        for (int frame = 0; frame < frames; frame++) Engine.runFrame();
    }

    /** Ends the game and answers the save on the disk. */
    String finish() throws IOException {
        Engine.finish();
        helper.stop();
        files.close();
        return Files.readString(SAVE);
    }
}
