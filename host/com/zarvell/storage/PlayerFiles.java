package com.zarvell.storage;

import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;

/** Everything that is stored for the player, in a folder that one running game has to itself. */
public final class PlayerFiles implements AutoCloseable {
    /** Another running game holds the folder. */
    public static final class InUseException extends IOException {
        private static final long serialVersionUID = 1;
    }

    public final Path folder;
    public final StoredText save;
    /** The identity of the cloud document, with its secrets. */
    public final StoredText document;
    public final StoredValues preferences;
    /** What travels to the cloud beside the save. */
    public final StoredValues extraInfo;
    /** No server fills it here, so it holds only what the game has put in. */
    public final StoredValues configuration;

    private final FileChannel lock;
    private final BackgroundWriter writer;

    public PlayerFiles(Path folder, BackgroundWriter.FailureListener listener) throws IOException {
        this.folder = folder;
        if (!Files.isDirectory(folder)) {
            var ownerOnly = PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------"));
            Files.createDirectories(folder, ownerOnly);
        }
        // The system releases the lock however the process ends, so the file itself may stay.
        lock = FileChannel.open(folder.resolve("lock"), CREATE, WRITE);
        if (lock.tryLock() == null) {
            lock.close();
            throw new InUseException();
        }
        writer = new BackgroundWriter(listener);
        save = open("save.json");
        document = open("document.json");
        preferences = new StoredValues(open("preferences.json"));
        extraInfo = new StoredValues(open("extra-info.json"));
        configuration = new StoredValues(open("configuration.json"));
    }

    /** Waits for the last writes and frees the folder. */
    @Override
    public void close() throws IOException {
        writer.flush();
        lock.close();
    }

    private StoredText open(String name) throws IOException {
        return new StoredText(folder.resolve(name), writer);
    }
}
