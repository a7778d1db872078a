package com.zarvell.storage;

import java.util.Collections;
import java.util.Map;
import java.util.Objects;
import java.util.TreeMap;

/** Texts and numbers by key, kept in one file. A null key has no value and takes none. */
public final class StoredValues {
    private final StoredText file;
    private final Map<String, String> values = new TreeMap<>();

    StoredValues(StoredText file) {
        this.file = file;
        Map<String, Object> stored = Json.parseObject(file.get());
        if (stored == null) return;
        for (Map.Entry<String, Object> entry : stored.entrySet()) {
            if (entry.getValue() instanceof String text) values.put(entry.getKey(), text);
        }
    }

    /** Null when there is none. */
    public String get(String key) {
        return key == null ? null : values.get(key);
    }

    /** 0 when there is none, or it is not a number. */
    public int getInt(String key) {
        try {
            return Integer.parseInt(get(key));
        } catch (NumberFormatException e) {
            return 0;
        }
    }

    /** A null value removes the key. */
    public void set(String key, String value) {
        if (key == null || Objects.equals(values.get(key), value)) return;
        if (value == null) values.remove(key);
        else values.put(key, value);
        file.set(Json.write(values));
    }

    public void setInt(String key, int value) {
        set(key, Integer.toString(value));
    }

    public Map<String, String> all() {
        return Collections.unmodifiableMap(values);
    }
}
