package com.zarvell.apphelper;

import java.util.Locale;

/** The languages that the game speaks, and which of them the player's locale asks for. */
enum Language {
    ENGLISH("en"),
    PORTUGUESE("pt"),
    CHINESE("zh-Hans");

    /** Read from the environment itself, since Java falls back to English where a locale is not installed. */
    static final Locale LOCALE = localeOfEnvironment();

    /** The name of the language's resource folder and of its column in the text table. */
    final String path;

    Language(String path) {
        this.path = path;
    }

    static Language current() {
        return switch (LOCALE.getLanguage()) {
            case "pt" -> PORTUGUESE;
            case "zh" -> CHINESE;
            default -> ENGLISH;
        };
    }

    /** As in "en", "pt-BR" or "zh-Hans-CN". */
    static String code() {
        String language = current() == CHINESE ? CHINESE.path : LOCALE.getLanguage();
        return LOCALE.getCountry().isEmpty() ? language : language + "-" + LOCALE.getCountry();
    }

    private static Locale localeOfEnvironment() {
        for (String variable : new String[] {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            String name = System.getenv(variable);
            if (name == null || name.isEmpty()) continue;
            Locale locale = Locale.forLanguageTag(before(before(name, '.'), '@').replace('_', '-'));
            return locale.getLanguage().isEmpty() || name.equals("POSIX") ? Locale.ENGLISH : locale;
        }
        return Locale.getDefault();
    }

    private static String before(String text, char mark) {
        int end = text.indexOf(mark);
        return end < 0 ? text : text.substring(0, end);
    }
}
