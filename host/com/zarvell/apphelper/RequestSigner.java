package com.zarvell.apphelper;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.security.GeneralSecurityException;
import java.util.HexFormat;
import javax.crypto.Mac;
import javax.crypto.spec.SecretKeySpec;

/** Signs the cloud save's requests. */
public final class RequestSigner {
    private static final String ALGORITHM = "HmacSHA256";

    private RequestSigner() {}

    /** The first signature loads Java's cryptography, which takes several frames; this does it beside the launch. */
    public static void warmUp() {
        Thread thread = new Thread(() -> sign("key", ""), "signer warm-up");
        thread.setDaemon(true);
        thread.start();
    }

    /** Null without a key. */
    static String sign(String key, String json) {
        if (key == null || key.isEmpty() || json == null) return null;
        try {
            Mac mac = Mac.getInstance(ALGORITHM);
            mac.init(new SecretKeySpec(key.getBytes(UTF_8), ALGORITHM));
            return HexFormat.of().formatHex(mac.doFinal(json.getBytes(UTF_8)));
        } catch (GeneralSecurityException e) {
            throw new IllegalStateException("every Java platform has " + ALGORITHM, e);
        }
    }
}
