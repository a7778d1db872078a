package com.zarvell.apphelper;

import com.zarvell.snsutils.SNSJNIHelper;
import com.zarvell.storage.Json;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The form in which the save travels to and from the cloud: a tag and a digest, 36 characters together, and then the
 * digested JSON, {"extInfo": {...}, "gameData": "the save text"}.
 */
final class ServerCopy {
    private static final String TAG = "qx1:";
    private static final int PREFIX_LENGTH = 36;

    private ServerCopy() {}

    static String wrap(String save, Map<String, String> extraInfo) {
        Map<String, Object> copy = new LinkedHashMap<>();
        copy.put("extInfo", extraInfo);
        copy.put("gameData", save);
        String json = Json.write(copy);
        return prefixOf(json) + json;
    }

    /** The save inside, or null unless the copy is intact and the save is a JSON object. */
    static String unwrap(String copy) {
        if (copy == null || copy.length() <= PREFIX_LENGTH) return null;
        String json = copy.substring(PREFIX_LENGTH);
        Map<String, Object> members = copy.startsWith(prefixOf(json)) ? Json.parseObject(json) : null;
        if (members == null) return null;
        Object save = members.getOrDefault("gameData", members.get("data"));
        return save instanceof String text && Json.parseObject(text) != null ? text : null;
    }

    private static String prefixOf(String json) {
        return TAG + SNSJNIHelper.getHashOfString(json);
    }
}
