package com.zarvell.snsutils;

/** The level service. On the desktop it has no episodes, and nobody to report statistics to. */
public final class BubbleServiceHelper {
    private static final BubbleServiceHelper instance = new BubbleServiceHelper();

    public static BubbleServiceHelper getBubbleServiceHelper() { return instance; }

    public static native void onLoadLevelComplete();

    public void startSyncWithServer() { onLoadLevelComplete(); }
    public int getLevelCount(int type) { return 0; }
    public String getLevelStringAtIndex(int index, int type) { return null; }
    public String getLevelImagePath(int index) { return null; }
    public boolean hasUnsupportLevels() { return false; }
    public void reportToStatLevel(String statistics) {}
    public void reportToStatUnlockEpisode(String statistics) {}
}
