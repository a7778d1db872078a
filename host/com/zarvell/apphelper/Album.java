package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;

/** The player's picture folder, or one beside the save if there is no such folder. */
final class Album {
    private Album() {}

    /** Copies a picture in under a new name. Answers the album's folder, or null if that failed. */
    static Path add(String picture) {
        Path pictures = Engine.homeFolder().resolve("Pictures");
        Path album = Files.isDirectory(pictures) ? pictures : Engine.dataFolder().resolve("pictures");
        try {
            Files.createDirectories(album);
            Files.copy(Path.of(picture), unusedName(album));
            return album;
        } catch (IOException | InvalidPathException e) {
            System.err.println("Quorrix error: cannot save a picture in " + album + ": " + e);
            return null;
        }
    }

    private static Path unusedName(Path album) {
        for (int number = 1; ; number++) {
            Path candidate = album.resolve("Quorrix-" + number + ".png");
            if (!Files.exists(candidate)) return candidate;
        }
    }
}
