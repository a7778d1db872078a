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

    private static final String LOCK = "lock";

    public final Path folder;
    public final StoredText save;
    /** The identity of the cloud document, with its secrets. */
    public final StoredText document;
    public final StoredValues preferences;
    /** What travels to the cloud beside the save. */
    public final StoredValues extraInfo;
    /** No server fills it here, so it holds only what the game has put in. */
    public final StoredValues configuration;

    private final BackgroundWriter writer;
    /** Null in a folder that could not be claimed. */
    private FileChannel lock;

    /** A folder that is too full or too protected to be claimed is still read, but every write to it fails. */
    public PlayerFiles(Path folder, BackgroundWriter.FailureListener listener) throws IOException {
        this.folder = folder;
        writer = new BackgroundWriter(listener);
        try {
            lock = claim(folder);
        } catch (InUseException e) {
            throw e;
        } catch (IOException e) {
            writer.refuseWrites(e);
            listener.writeFailed(folder.resolve(LOCK), e);
        }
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
        if (lock != null) lock.close();
    }

    private static FileChannel claim(Path folder) throws IOException {
        if (!Files.isDirectory(folder)) {
            var ownerOnly = PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------"));
            Files.createDirectories(folder, ownerOnly);
        }
        // The system releases the lock however the process ends, so the file itself may stay.
        FileChannel lock = FileChannel.open(folder.resolve(LOCK), CREATE, WRITE);
        if (lock.tryLock() != null) return lock;
        lock.close();
        throw new InUseException();
    }

    private StoredText open(String name) throws IOException {
        return new StoredText(folder.resolve(name), writer);
    }
}
