#pragma once

#include <jni.h>

#include <deque>
#include <string>
#include <type_traits>

#include "engine/jni/JniHelper.h"

namespace quorrix::test {

/// A JNI environment that knows strings and nothing else, which is all that an entry point asks of it.
class TextOnlyJni : public JNIEnv {
public:
    TextOnlyJni();
    TextOnlyJni(const TextOnlyJni&) = delete;
    TextOnlyJni& operator=(const TextOnlyJni&) = delete;

private:
    std::deque<std::u16string> strings_;
};

/// How a test writes an entry point's parameter: a Java string as a text that may be null.
template <class T>
using EntryArgument = std::conditional_t<std::is_same_v<T, jstring>, const char*, T>;

/// Calls a native entry point as the Java side would. A Java string comes back as an `OptionalText`.
template <class Result, class... Parameters>
auto enter(Result (*entry)(JNIEnv*, jclass, Parameters...), EntryArgument<Parameters>... arguments) {
    TextOnlyJni env;
    [[maybe_unused]] const auto toJava = [&]<class T>(T argument) {
        if constexpr (std::is_same_v<T, const char*>) {
            return jni::toJava(&env, argument);
        } else {
            return argument;
        }
    };
    if constexpr (std::is_same_v<Result, jstring>) {
        return jni::toNative(&env, entry(&env, nullptr, toJava(arguments)...));
    } else {
        return entry(&env, nullptr, toJava(arguments)...);
    }
}

}  // namespace quorrix::test
