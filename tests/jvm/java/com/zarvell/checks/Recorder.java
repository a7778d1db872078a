package com.zarvell.checks;

import static java.util.stream.Collectors.joining;

import com.zarvell.apphelper.SNSGameHelper;
import com.zarvell.host.Engine;
import com.zarvell.storage.PlayerFiles;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import java.util.stream.IntStream;
import javax.tools.ToolProvider;

/** A helper that records its calls. It is derived from the real one at run time, so it has exactly the same methods. */
final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> uncalled = new TreeSet<>();
    /** Every object that has crossed to the native side or come from it. */
    private static final List<WeakReference<Object>> crossed = new ArrayList<>();
    private static boolean throwing;

    private Recorder() {}

    static void install() throws Exception {
        PlayerFiles files = SNSGameHelper.openPlayerFiles();
        Path source = Files.writeString(Engine.dataFolder().resolve("Recording.java"), subclassSource());
        int status = ToolProvider.getSystemJavaCompiler().run(null, null, null, "-proc:none", source.toString());
        Checks.expectEqual(status, 0);
        byte[] compiled = Files.readAllBytes(source.resolveSibling("Recording.class"));
        Class<?> type = MethodHandles.lookup().defineClass(compiled);
        SNSGameHelper.setHelper((SNSGameHelper) type.getDeclaredConstructor(PlayerFiles.class).newInstance(files));
    }

    static String takeCalls() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    static String neverCalled() {
        return String.join(" ", uncalled);
    }

    static void throwFromNowOn() {
        throwing = true;
    }

    static String objectsStillHeld() {
        System.gc();
        return crossed.stream().filter(reference -> reference.get() != null).count() + " of " + crossed.size();
    }

    static Object record(String method, Object... arguments) {
        calls.add(method + " " + Arrays.stream(arguments).map(String::valueOf).collect(joining("|")));
        uncalled.remove(method);
        for (Object argument : arguments) watched(argument);
        if (throwing) throw watched(new IllegalStateException(Arrays.toString(arguments)));
        return switch (method.charAt(method.length() - 1)) {
            case 'Z' -> Boolean.TRUE;
            case 'I' -> Integer.valueOf(-42);
            case 'J' -> Long.valueOf(1L << 40);
            default -> watched(new String("answer 😀"));
        };
    }

    private static <T> T watched(T object) {
        crossed.add(new WeakReference<>(object));
        return object;
    }

    private static String subclassSource() {
        StringBuilder source = new StringBuilder("""
                package com.zarvell.checks;
                class Recording extends com.zarvell.apphelper.SNSGameHelper {
                Recording(com.zarvell.storage.PlayerFiles files) { super(files); }
                """);
        for (Method method : SNSGameHelper.class.getMethods()) {
            boolean fixed = (method.getModifiers() & (Modifier.STATIC | Modifier.FINAL)) != 0;
            if (!fixed && method.getDeclaringClass() != Object.class) source.append(override(method));
        }
        return source + "}";
    }

    private static String override(Method method) {
        Class<?>[] types = method.getParameterTypes();
        String result = method.getReturnType().getName();
        String descriptor = MethodType.methodType(method.getReturnType(), types).toMethodDescriptorString();
        String key = method.getName() + descriptor.replace("Ljava/lang/String;", "S");
        uncalled.add(key);
        return "public %s %s(%s) { %s Recorder.record(\"%s\", new Object[] {%s}); }\n".formatted(
                result,
                method.getName(),
                IntStream.range(0, types.length).mapToObj(i -> types[i].getName() + " a" + i).collect(joining(", ")),
                result.equals("void") ? "" : "return (" + result + ")",
                key,
                IntStream.range(0, types.length).mapToObj(i -> "a" + i).collect(joining(", ")));
    }
}
