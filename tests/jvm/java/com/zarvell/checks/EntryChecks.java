package com.zarvell.checks;

import static com.zarvell.checks.Checks.expect;
import static com.zarvell.checks.Checks.expectEqual;

import com.zarvell.apphelper.SNSGameHelper;
import com.zarvell.host.Engine;
import com.zarvell.snsutils.BubbleServiceHelper;
import com.zarvell.snsutils.SNSJNIHelper;
import com.zarvell.storage.Json;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;

final class EntryChecks {
    private static final int[] NUMBERS = {0, 1, 2, 4, 101, -1, Integer.MAX_VALUE, Integer.MIN_VALUE};
    private static final String[] TEXTS = {
        null,
        "",
        "%s%n%99999d",
        "\ud83d \u0000 😀",
        "abc",
        "[".repeat(100_000),
        "{\"a\":".repeat(5_000),
        "{\"array\":[1,null,{\"id\":2}],\"list\":{},\"count\":1e999,\"url\":[]}",
        "{\"goldbar\":-1e999,\"furthestlevel\":\"x\",\"leveldata\":3}",
    };

    private EntryChecks() {}

    static void callAll() throws Exception {
        List<Method> entries = Stream.of(SNSGameHelper.class, SNSJNIHelper.class, BubbleServiceHelper.class)
                .flatMap(type -> Arrays.stream(type.getDeclaredMethods()))
                .filter(method -> Modifier.isNative(method.getModifiers()))
                .sorted(Comparator.comparing(Method::getName))
                .toList();
        expectEqual(entries.size(), 97);

        Game game = new Game();
        for (Method entry : entries) callWithEverything(entry);
        expectEqual(SNSGameHelper.getGameData(), null);
        expectEqual(SNSGameHelper.getResolutionDirNative(), null);
        expectEqual(SNSGameHelper.getGameResourceNative(1), 0);

        game.launch();
        game.helper.start();
        game.play(10);
        for (Method entry : entries) {
            if (entry.getName().equals("onDestroyNative")) continue;
            callWithEverything(entry);
            game.play(1);
        }
        expectEqual(SNSGameHelper.getResolutionDirNative(), "2x");
        expectEqual(SNSGameHelper.getGameResourceNative(1), -1);
        SNSGameHelper.onDestroyNative();
        expect(!Engine.runFrame(), "the main loop has ended");
        expect(Json.parseObject(game.finish()) != null, "the save is sound");
    }

    /** Every text with every pair of numbers. */
    private static void callWithEverything(Method entry) throws Exception {
        Class<?>[] types = entry.getParameterTypes();
        for (String text : TEXTS) {
            for (int first : NUMBERS) {
                for (int other : NUMBERS) {
                    Object[] arguments = new Object[types.length];
                    for (int i = 0; i < types.length; i++) {
                        arguments[i] = argument(types[i], text, i == 0 ? first : other);
                    }
                    entry.invoke(null, arguments);
                    if (types.length < 2 || types[1] == String.class) break;
                }
                if (types.length == 0 || types[0] == String.class) break;
            }
            if (!Arrays.asList(types).contains(String.class)) break;
        }
    }

    private static Object argument(Class<?> type, String text, int number) {
        if (type == int.class) return number;
        if (type == boolean.class) return number > 0;
        if (type == double.class) return number / 0.0;
        return text;
    }
}
