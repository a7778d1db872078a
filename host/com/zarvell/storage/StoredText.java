package com.zarvell.storage;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;

/** A file that holds one JSON object, or nothing yet. It is read once, and written in the background. */
public final class StoredText {
    private final Path file;
    private final BackgroundWriter writer;
    private String text = "";
    private Path keptAside;

    /**
     * A file that cannot be read or does not parse is kept under another name, where no write can reach it.
     *
     * @throws IOException if it cannot be moved there either
     */
    StoredText(Path file, BackgroundWriter writer) throws IOException {
        this.file = file;
        this.writer = writer;
        if (Files.notExists(file)) return;
        String stored = readOrNull(file);
        if (Json.parseObject(stored) != null) {
            text = stored;
        } else {
            keptAside = Files.move(file, unusedName(file));
            System.err.println("Quorrix warning: " + file + " is damaged; it is kept as " + keptAside.getFileName());
        }
    }

    /** The empty text while there is none. */
    public String get() {
        return text;
    }

    public void set(String newText) {
        text = newText;
        writer.write(file, newText.isEmpty() ? "{}" : newText);
    }

    /** Where the damaged file that was found at the start lies now, or null. */
    public Path keptAside() {
        return keptAside;
    }

    private static String readOrNull(Path file) {
        try {
            return new String(Files.readAllBytes(file), UTF_8);
        } catch (IOException e) {
            return null;
        }
    }

    private static Path unusedName(Path file) {
        for (int number = 1; ; number++) {
            Path candidate = file.resolveSibling(file.getFileName() + ".damaged-" + number);
            if (!Files.exists(candidate, LinkOption.NOFOLLOW_LINKS)) return candidate;
        }
    }
}
