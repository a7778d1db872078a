#pragma once

#include <jni.h>

#include <string_view>

#include "engine/jni/JavaGateway.h"

namespace quorrix::jni {

/// Remembers the virtual machine; the library's `JNI_OnLoad` calls it. Until then no call reaches Java.
void setJavaVM(JavaVM* vm);

/// The calling thread's environment, or null without a virtual machine.
/// A thread that Java does not know is attached until it ends.
JNIEnv* environment();

/// Logs and clears a pending exception, naming `call` as its source. True if there was one.
bool clearException(JNIEnv* env, std::string_view call);

// Texts cross as UTF-16: JNI's own "UTF" functions speak a dialect that garbles everything beyond U+FFFF.

/// No text for a null string.
OptionalText toNative(JNIEnv* env, jstring text);
/// A new local reference; null for a null text.
jstring toJava(JNIEnv* env, const char* text);

/// Deletes every local reference that is made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    /// False without an environment or without room for references.
    explicit operator bool() const { return env_ != nullptr; }

private:
    JNIEnv* env_;
};

/// A local reference to the service's object, or null.
jobject findService(JNIEnv* env, const JavaService& service);
/// The object's method of exactly this name and signature, or null.
jmethodID findMethod(JNIEnv* env, jobject object, JavaMethod method);

}  // namespace quorrix::jni
