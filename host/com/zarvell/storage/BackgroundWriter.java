package com.zarvell.storage;

import static java.nio.charset.StandardCharsets.UTF_8;
import static java.nio.file.StandardOpenOption.CREATE_NEW;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;

/**
 * Replaces files on a thread of its own, so that no frame waits for the disk. Of the texts that wait for one file only
 * the newest is written. Wherever the process dies, a file holds one whole text.
 */
public final class BackgroundWriter implements Runnable {
    /** Hears, on any thread, of each write that failed and left the old file. */
    public interface FailureListener {
        void writeFailed(Path file, IOException cause);
    }

    private final FailureListener listener;
    private final Map<Path, String> waiting = new LinkedHashMap<>();
    private boolean writing;
    /** Belongs to the writer's thread. */
    private final Map<Path, String> written = new HashMap<>();
    /** So do the texts that could not be written. They get another try as soon as any write succeeds. */
    private final Map<Path, String> failed = new HashMap<>();
    /** Why nothing may be written, or null. */
    private volatile IOException refusal;

    public BackgroundWriter(FailureListener listener) {
        this.listener = listener;
        Thread thread = new Thread(this, "file writer");
        thread.setDaemon(true);
        thread.start();
    }

    public synchronized void write(Path file, String text) {
        waiting.put(file, text);
        notifyAll();
    }

    /** From now on every write fails for this reason, without touching the disk. */
    public void refuseWrites(IOException reason) {
        refusal = reason;
    }

    /** Returns once every text handed in so far has been written or has failed. */
    public synchronized void flush() {
        try {
            while (writing || !waiting.isEmpty()) wait();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    @Override
    public void run() {
        try {
            while (true) {
                Map.Entry<Path, String> job = nextJob();
                store(job.getKey(), job.getValue());
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private synchronized Map.Entry<Path, String> nextJob() throws InterruptedException {
        writing = false;
        notifyAll();
        while (waiting.isEmpty()) wait();
        writing = true;
        Path file = waiting.keySet().iterator().next();
        return Map.entry(file, waiting.remove(file));
    }

    private void store(Path file, String text) {
        if (text.equals(written.get(file))) return;
        try {
            if (refusal != null) throw refusal;
            written.remove(file);
            replace(file, text);
            written.put(file, text);
            failed.remove(file);
            retryFailed();
        } catch (IOException e) {
            failed.put(file, text);
            listener.writeFailed(file, e);
        }
    }

    private synchronized void retryFailed() {
        failed.forEach(waiting::putIfAbsent);
        failed.clear();
    }

    private static void replace(Path file, String text) throws IOException {
        Path draft = file.resolveSibling(file.getFileName() + ".new");
        var ownerOnly = PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------"));
        Files.deleteIfExists(draft);
        try (FileChannel out = FileChannel.open(draft, Set.of(CREATE_NEW, WRITE), ownerOnly)) {
            ByteBuffer bytes = ByteBuffer.wrap(text.getBytes(UTF_8));
            while (bytes.hasRemaining()) out.write(bytes);
            out.force(true);
        } catch (IOException e) {
            // Half a draft would take the room that a full disk has left for the smaller files.
            Files.deleteIfExists(draft);
            throw e;
        }
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        // The new name survives a power cut only once the folder is synced too.
        try (FileChannel folder = FileChannel.open(file.getParent())) {
            folder.force(true);
        }
    }
}
