package com.zarvell.apphelper;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.Arrays;
import java.util.HexFormat;

/** Signs the cloud save's requests with HMAC-SHA-256 (RFC 2104). */
final class RequestSigner {
    private static final int INNER_PAD = 0x36;
    private static final int OUTER_PAD = 0x5c;

    private RequestSigner() {}

    /** Null without a key. */
    static String sign(String key, String json) {
        if (key == null || key.isEmpty() || json == null) return null;
        byte[] secret = key.getBytes(UTF_8);
        if (secret.length > Sha256.BLOCK_BYTES) secret = Sha256.digest(secret, new byte[0]);
        byte[] inner = Sha256.digest(keyBlock(secret, INNER_PAD), json.getBytes(UTF_8));
        return HexFormat.of().formatHex(Sha256.digest(keyBlock(secret, OUTER_PAD), inner));
    }

    private static byte[] keyBlock(byte[] secret, int pad) {
        byte[] block = Arrays.copyOf(secret, Sha256.BLOCK_BYTES);
        for (int i = 0; i < block.length; i++) block[i] ^= (byte) pad;
        return block;
    }
}
