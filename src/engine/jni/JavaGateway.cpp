/*
 * Carries calls from native code to Java objects. An invocation takes the thread's environment,
 * opens a local frame, looks up the object and then its method, converts the arguments, makes the
 * call and wraps the returned value. Exceptions are cleared between these steps, and a failure at
 * one of them ends the call without a value.
 */
#include "engine/jni/JavaGateway.h"

#include <array>
#include <cstring>

#include "engine/base/Immortal.h"
#include "engine/jni/JniHelper.h"

namespace quorrix {
namespace {

constexpr size_t kMostArguments = 8;

struct ToJavaValue {
    JNIEnv* env;

    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(bool value) const { return {.z = jboolean(value)}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const char* text) const { return {.l = jni::toJava(env, text)}; }
};

/// Makes the kind of call that the signature's return type asks for.
JavaResult callMethod(JNIEnv* env, jobject object, jmethodID id, const char* signature, const jvalue* values) {
    // The return type follows the closing parenthesis, so the signature must contain one: `(IZ)V`
    // yields `V`. Anything but the four letters below is read as a string, so such a method must
    // return a `java.lang.String`.
    switch (std::strchr(signature, ')')[1]) {
    case 'V': env->CallVoidMethodA(object, id, values); return std::monostate{};
    case 'I': return int{env->CallIntMethodA(object, id, values)};
    case 'J': return std::int64_t{env->CallLongMethodA(object, id, values)};
    case 'Z': return env->CallBooleanMethodA(object, id, values) != JNI_FALSE;
    default: {
        jobject text = env->CallObjectMethodA(object, id, values);
        // The string must not be read while an exception is pending. The exception stays set, for
        // `invoke` to clear.
        return env->ExceptionCheck() ? OptionalText() : jni::toNative(env, static_cast<jstring>(text));
    }
    }
}

/// Keeps nothing between calls, so the Java side may replace its objects at any time.
class VirtualMachineGateway final : public JavaGateway {
public:
    bool exists(const JavaService& service) override {
        JNIEnv* env = jni::environment();
        const jni::LocalFrame frame(env);
        return frame && jni::findService(env, service) != nullptr;
    }

    bool offers(const JavaService& service, JavaMethod method) override {
        JNIEnv* env = jni::environment();
        const jni::LocalFrame frame(env);
        jobject object = frame ? jni::findService(env, service) : nullptr;
        return object != nullptr && jni::findMethod(env, object, method) != nullptr;
    }

    std::optional<JavaResult> invoke(const JavaService& service, JavaMethod method,
                                     std::span<const JavaArgument> arguments) override {
        JNIEnv* env = jni::environment();
        const jni::LocalFrame frame(env);
        jobject object = frame ? jni::findService(env, service) : nullptr;
        jmethodID id = object ? jni::findMethod(env, object, method) : nullptr;
        // A null id stands for every earlier failure: no environment, no frame, no object or no
        // method. The limit keeps the loop below inside the fixed array.
        if (id == nullptr || arguments.size() > kMostArguments) return std::nullopt;

        std::array<jvalue, kMostArguments> values{};
        for (size_t i = 0; i < arguments.size(); ++i) {
            values[i] = std::visit(ToJavaValue{env}, arguments[i]);
            // Making a string can throw, for instance when memory runs out, and the next JNI call
            // must not start with that exception pending.
            if (jni::clearException(env, method.name)) return std::nullopt;
        }
        JavaResult result = callMethod(env, object, id, method.signature, values.data());
        // A call that threw still hands back some value, so the result counts only after this
        // check.
        if (jni::clearException(env, method.name)) return std::nullopt;
        return result;
    }
};

JavaGateway* gStandIn = nullptr;

}  // namespace

JavaGateway& JavaGateway::current() {
    static Immortal<VirtualMachineGateway> virtualMachine;
    return gStandIn ? *gStandIn : *virtualMachine;
}

void JavaGateway::replace(JavaGateway* gateway) { gStandIn = gateway; }

}  // namespace quorrix
