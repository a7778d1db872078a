package com.zarvell.checks;

import java.lang.reflect.InvocationTargetException;
import java.util.Objects;

/** How the native tests run a check, and how a check fails. */
final class Checks {
    private Checks() {}

    static String run(String type, String method) throws Throwable {
        try {
            return (String) Class.forName("com.zarvell.checks." + type).getDeclaredMethod(method).invoke(null);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    static void expect(boolean holds, String claim) {
        if (!holds) throw new AssertionError("expected: " + claim);
    }

    static void expectEqual(Object actual, Object expected) {
        if (!Objects.equals(actual, expected)) throw new AssertionError(brief(actual) + " is not " + brief(expected));
    }

    private static String brief(Object value) {
        String text = String.valueOf(value);
        return text.length() > 300 ? text.substring(0, 300) + "... (" + text.length() + " characters)" : text;
    }
}
