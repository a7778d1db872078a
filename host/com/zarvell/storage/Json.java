package com.zarvell.storage;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Strict JSON as maps, lists, strings, doubles, booleans and null.
 *
 * <p>It accepts nothing that the game's own parser refuses, for the game would take such a save for none.
 */
public final class Json {
    private static final int DEEPEST_NESTING = 1000;
    private static final int LONGEST_NUMBER = 63;
    private static final String ESCAPE_LETTERS = "\"\\/bfnrt";
    private static final String ESCAPED_CHARACTERS = "\"\\/\b\f\n\r\t";
    private static final String DIGITS = "0123456789";

    private final String text;
    private int at;
    private int depth;

    private Json(String text) {
        this.text = text;
    }

    /** Null unless the whole text is one JSON object. */
    public static Map<String, Object> parseObject(String text) {
        if (text == null) return null;
        Json parser = new Json(text);
        try {
            parser.take("\ufeff");
            parser.expect('{');
            Map<String, Object> object = parser.readMembers();
            parser.skipBlanks();
            return parser.at == text.length() ? object : null;
        } catch (IllegalArgumentException | IndexOutOfBoundsException malformed) {
            return null;
        }
    }

    /** Writes an object whose values are texts or further such objects. */
    public static String write(Map<String, ?> object) {
        StringBuilder out = new StringBuilder();
        appendObject(out, object);
        return out.toString();
    }

    private static void appendObject(StringBuilder out, Map<?, ?> object) {
        String separator = "";
        out.append('{');
        for (Map.Entry<?, ?> member : object.entrySet()) {
            appendString(out.append(separator), member.getKey().toString());
            out.append(':');
            if (member.getValue() instanceof Map<?, ?> inner) appendObject(out, inner);
            else appendString(out, member.getValue().toString());
            separator = ",";
        }
        out.append('}');
    }

    private static void appendString(StringBuilder out, String string) {
        out.append('"');
        for (char c : string.toCharArray()) {
            if (c < ' ') out.append(String.format("\\u%04x", (int) c));
            else if (c == '"' || c == '\\') out.append('\\').append(c);
            else out.append(c);
        }
        out.append('"');
    }

    private Object readValue() {
        if (next('{')) return readMembers();
        if (next('[')) return readElements();
        if (next('"')) return readString();
        if (word("true")) return true;
        if (word("false")) return false;
        if (word("null")) return null;
        return readNumber();
    }

    private Map<String, Object> readMembers() {
        require(++depth <= DEEPEST_NESTING);
        Map<String, Object> members = new LinkedHashMap<>();
        if (!next('}')) {
            do {
                expect('"');
                String name = readString();
                expect(':');
                members.put(name, readValue());
            } while (next(','));
            expect('}');
        }
        depth--;
        return members;
    }

    private List<Object> readElements() {
        require(++depth <= DEEPEST_NESTING);
        List<Object> elements = new ArrayList<>();
        if (!next(']')) {
            do elements.add(readValue());
            while (next(','));
            expect(']');
        }
        depth--;
        return elements;
    }

    private String readString() {
        StringBuilder string = new StringBuilder();
        for (char c = text.charAt(at++); c != '"'; c = text.charAt(at++)) {
            require(c >= ' ');
            if (c != '\\') string.append(c);
            else if (take("u")) string.append(readEscapedCharacter());
            else string.append(ESCAPED_CHARACTERS.charAt(ESCAPE_LETTERS.indexOf(text.charAt(at++))));
        }
        return string.toString();
    }

    /** Half a surrogate pair is malformed. */
    private char[] readEscapedCharacter() {
        char first = readCodeUnit();
        if (!Character.isSurrogate(first)) return new char[] {first};
        require(word("\\u"));
        char second = readCodeUnit();
        require(Character.isSurrogatePair(first, second));
        return new char[] {first, second};
    }

    private char readCodeUnit() {
        int start = at;
        while (at < start + 4) require(take(DIGITS + "abcdefABCDEF"));
        return (char) Integer.parseInt(text, start, at, 16);
    }

    private Double readNumber() {
        int start = at;
        take("-");
        takeDigits();
        if (take(".")) takeDigits();
        if (take("eE")) {
            take("+-");
            takeDigits();
        }
        require(at - start <= LONGEST_NUMBER);
        return Double.valueOf(text.substring(start, at));
    }

    private void takeDigits() {
        require(take(DIGITS));
        while (take(DIGITS)) {}
    }

    /** Steps over the next character if it is one of these. */
    private boolean take(String characters) {
        boolean found = at < text.length() && characters.indexOf(text.charAt(at)) >= 0;
        if (found) at++;
        return found;
    }

    private boolean word(String word) {
        boolean found = text.startsWith(word, at);
        if (found) at += word.length();
        return found;
    }

    private boolean next(char punctuation) {
        skipBlanks();
        return take(String.valueOf(punctuation));
    }

    private void expect(char punctuation) {
        require(next(punctuation));
    }

    private void skipBlanks() {
        while (take(" \t\r\n")) {}
    }

    private static void require(boolean wellFormed) {
        if (!wellFormed) throw new IllegalArgumentException();
    }
}
