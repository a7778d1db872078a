package com.zarvell.snsutils;

/** Salts and digests whose salts stay inside the native library. Any thread may call them. */
public final class SNSJNIHelper {
    private SNSJNIHelper() {}

    /** 1 once the library is loaded. */
    public static native int testNative();

    /** The MD5 digest of the salted text, as 32 hexadecimal digits. */
    public static native String getHashOfString(String text);

    /** The text with another salt appended. */
    public static native String getHashOfStringCommon(String text);
}
