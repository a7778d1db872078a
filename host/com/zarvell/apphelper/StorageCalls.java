package com.zarvell.apphelper;

import com.zarvell.host.Engine;
import com.zarvell.storage.Json;
import com.zarvell.storage.PlayerFiles;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Map;
import java.util.Random;

/** The helper's methods that keep something: the save, preferences, the cloud document and the player's folders. */
public abstract class StorageCalls {
    private static final String USER_ID = "host.userId";
    private static final String SAVE_ID = "host.saveId";
    private static final String LEAST_SAVE_COUNTER = "host.leastSaveCounter";
    private static final String LAST_EXIT_TIME = "host.lastExitTime";
    private static final String LAST_RATE_TIME = "host.lastRateTime";
    private static final int FIRST_USER_ID = 100_000_000;

    private final PlayerFiles files;
    /** Before the hand-over the game holds its default save, which must never replace the player's. */
    private boolean handedOver;
    private boolean saveRequested;
    private boolean replacedFromCloud;

    StorageCalls(PlayerFiles files) {
        this.files = files;
    }

    /** Hands the save to the game that has just been launched, and tells the player if it had to be set aside. */
    public final void start() {
        // A game that starts afresh must not outrank the cloud's copy with the counter of the save that was lost.
        if (files.save.get().isEmpty()) files.preferences.set(LEAST_SAVE_COUNTER, null);
        loadGameData();
        // Written back as it is, so that the player hears of a full disk now and not in the middle of a game.
        if (!files.save.get().isEmpty()) files.save.set(files.save.get());
        Path damaged = files.save.keptAside();
        if (damaged == null) return;
        Engine.showAlert(Message.DAMAGED_SAVE_TITLE.text(), Message.DAMAGED_SAVE_TEXT.text(damaged.getFileName()),
                Message.OK.text());
    }

    /** Takes the last save request of the game that has just ended. */
    public final void stop() {
        pullRequestedSave();
        files.preferences.setInt(LAST_EXIT_TIME, now());
    }

    // The save

    /** The text is pulled between two frames: once for all of a frame's requests, and never in mid-move. */
    public void saveGame() {
        if (!handedOver || saveRequested) return;
        saveRequested = true;
        Engine.post(this::pullRequestedSave);
    }

    /**
     * Replaces the save by a copy from the cloud, if that is sound. The blank text that comes when another device has
     * taken the document over changes nothing: the player keeps the progress made here.
     */
    public void saveGame(String serverCopy) {
        pullRequestedSave();
        String save = ServerCopy.unwrap(serverCopy);
        if (save != null) {
            files.save.set(save);
            replacedFromCloud = true;
        } else if (serverCopy != null && !serverCopy.isBlank()) {
            Message.BAD_SERVER_COPY.show();
        }
    }

    /** The cloud save's way out. A screen that is still open must not write its game into an adopted save. */
    public void exitGame() {
        pullRequestedSave();
        if (replacedFromCloud) handedOver = false;
        Engine.quit();
    }

    public void loadGameData() {
        pullRequestedSave();
        SNSGameHelper.setGameData(files.save.get());
        handedOver = true;
    }

    /** The save as a server copy, or null while there is none. */
    public String getGameDataString() {
        pullRequestedSave();
        return files.save.get().isEmpty() ? null : ServerCopy.wrap(files.save.get(), files.extraInfo.all());
    }

    public String parseSaveStringFromData(String serverCopy) { return ServerCopy.unwrap(serverCopy); }

    /** The save's own counter, unless the cloud has set a higher one. */
    public int getUserDataCnt() {
        pullRequestedSave();
        Map<String, Object> save = Json.parseObject(files.save.get());
        int own = save != null && save.get("cnt") instanceof Double counter ? counter.intValue() : 0;
        return Math.max(own, files.preferences.getInt(LEAST_SAVE_COUNTER));
    }

    public void setCnt(int counter) { files.preferences.setInt(LEAST_SAVE_COUNTER, counter); }

    private void pullRequestedSave() {
        if (!saveRequested) return;
        saveRequested = false;
        String save = SNSGameHelper.getGameData();
        if (save != null && !save.isEmpty()) files.save.set(save);
    }

    // The cloud document

    public String readDocumentJson() { return files.document.get(); }
    public void saveDocumentJson(String json) { files.document.set(json); }
    public void setSaveId(int saveId) { files.preferences.setInt(SAVE_ID, saveId); }
    public String httpParametersEncode(String key, String json) { return RequestSigner.sign(key, json); }

    // Values by key

    public String getNSDefaultString(String key) { return files.preferences.get(key); }
    public int getNSDefaultInt(String key) { return files.preferences.getInt(key); }
    public void setNSDefaultString(String key, String value) { files.preferences.set(key, value); }
    public void setNSDefaultString(String key, int value) { files.preferences.setInt(key, value); }

    public String getExtraInfoString(String key) { return files.extraInfo.get(key); }
    public int getExtraInfoInt(String key) { return files.extraInfo.getInt(key); }
    public void setExtraInfoString(String key, String value) { files.extraInfo.set(key, value); }
    public void setExtraInfoInt(String key, int value) { files.extraInfo.setInt(key, value); }

    public String getConfigString(String key) { return files.configuration.get(key); }
    public int getConfigInt(String key) { return files.configuration.getInt(key); }
    public void setConfigInt(String key, int value) { files.configuration.setInt(key, value); }

    public int getLastExitTime() { return files.preferences.getInt(LAST_EXIT_TIME); }
    public int getLastRateTime() { return files.preferences.getInt(LAST_RATE_TIME); }
    public void setlastRateTime() { files.preferences.setInt(LAST_RATE_TIME, now()); }

    /** Nine digits, drawn when they are first asked for. */
    public String getCurrentUserID() {
        if (files.preferences.get(USER_ID) == null) {
            files.preferences.setInt(USER_ID, FIRST_USER_ID + new Random().nextInt(9 * FIRST_USER_ID));
        }
        return files.preferences.get(USER_ID);
    }

    private static int now() { return (int) (System.currentTimeMillis() / 1000); }

    // Folders. A name that leads out of its folder has no path.

    public String getReportPath() { return files.folder.resolve("reports").toString(); }
    public String getRemoteFolderPath() { return downloads().toString(); }
    public String getRemoteFilePath(String name) { return inside(downloads(), name); }
    public boolean isRemoteFileExists(String name) { return exists(inside(downloads(), name)); }
    public boolean isAssetsFileExist(String name) { return exists(inside(Engine.contentFolder(), name)); }

    public String getRemoteSubFolderFilePath(String folder, String name) {
        return folder == null || name == null ? null : inside(downloads(), folder + "/" + name);
    }

    private Path downloads() { return files.folder.resolve("downloads"); }

    private static boolean exists(String path) { return path != null && Files.exists(Path.of(path)); }

    private static String inside(Path folder, String name) {
        if (name == null) return null;
        try {
            Path path = folder.resolve(name).normalize();
            return path.startsWith(folder.normalize()) ? path.toString() : null;
        } catch (InvalidPathException e) {
            return null;
        }
    }
}
