/*
 * Wraps raw JNI calls so that failures end as null or empty results instead of pending exceptions.
 * `environment` finds or creates the calling thread's link to the stored virtual machine, a
 * `LocalFrame` then bounds the references, and the lookups run inside that frame. `toJava`
 * differs: an exception from its allocation is left for the caller to clear.
 */
#include "engine/jni/JniHelper.h"

#include <atomic>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace quorrix::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
constexpr jint kReferencesPerCall = 16;

std::atomic<JavaVM*> gVm = nullptr;

class ThreadAttachment {
public:
    explicit ThreadAttachment(JavaVM* vm) : vm_(vm) {
        if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env_), nullptr) != JNI_OK) env_ = nullptr;
    }
    ~ThreadAttachment() {
        if (env_) vm_->DetachCurrentThread();
    }
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
};

/// The exception's class name. Its message is left out, since it may quote a secret argument.
std::string classNameOf(JNIEnv* env, jthrowable exception) {
    jclass type = env->GetObjectClass(exception);
    jmethodID getName = env->GetMethodID(env->GetObjectClass(type), "getName", "()Ljava/lang/String;");
    jobject name = getName ? env->CallObjectMethod(type, getName) : nullptr;
    // Cleared before `toNative` makes further JNI calls. After a failed lookup the name is null
    // and the fallback text is used.
    env->ExceptionClear();
    return toNative(env, static_cast<jstring>(name)).value_or("an exception");
}

}  // namespace

void setJavaVM(JavaVM* vm) { gVm = vm; }

JNIEnv* environment() {
    JavaVM* vm = gVm;
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_EDETACHED) return env;
    // Built once per thread, and its destructor detaches the thread when it ends. A thread that
    // Java already knew has returned above, so it is not detached here.
    thread_local const ThreadAttachment attachment(vm);
    return attachment.env();
}

bool clearException(JNIEnv* env, std::string_view call) {
    if (!env->ExceptionCheck()) return false;
    jthrowable exception = env->ExceptionOccurred();
    // Few JNI calls are allowed while an exception is pending, so it is cleared before its class
    // is inspected. The reference taken above keeps the object reachable.
    env->ExceptionClear();
    if (env->PushLocalFrame(kReferencesPerCall) == JNI_OK) {
        log::error("Java call ", call, " failed with ", classNameOf(env, exception));
        env->PopLocalFrame(nullptr);
    }
    // A failed `PushLocalFrame` leaves an exception of its own, which is cleared here.
    env->ExceptionClear();
    env->DeleteLocalRef(exception);
    return true;
}

OptionalText toNative(JNIEnv* env, jstring text) {
    if (text == nullptr) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    // The length counts UTF-16 units, so a character beyond U+FFFF takes two.
    std::u16string units(size_t(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env, "GetStringRegion")) return std::nullopt;
    return toUtf8(units);
}

jstring toJava(JNIEnv* env, const char* text) {
    if (text == nullptr) return nullptr;
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
}

LocalFrame::LocalFrame(JNIEnv* env) : env_(env) {
    if (env_ == nullptr) return;
    // An exception left over from earlier code would make the next JNI calls invalid.
    clearException(env_, "before this one");
    if (env_->PushLocalFrame(kReferencesPerCall) != JNI_OK) {
        clearException(env_, "PushLocalFrame");
        // Null marks the frame as not pushed, so the destructor pops nothing.
        env_ = nullptr;
    }
}

LocalFrame::~LocalFrame() {
    if (env_) env_->PopLocalFrame(nullptr);
}

jobject findService(JNIEnv* env, const JavaService& service) {
    jclass type = env->FindClass(service.classPath);
    if (clearException(env, service.classPath)) return nullptr;
    jmethodID accessor = env->GetStaticMethodID(type, service.accessor, service.accessorSignature);
    jobject object = accessor ? env->CallStaticObjectMethod(type, accessor) : nullptr;
    // Deleting a local reference is allowed while an exception is pending, so the single check
    // below covers both the accessor's lookup and its call.
    env->DeleteLocalRef(type);
    return clearException(env, service.accessor) ? nullptr : object;
}

jmethodID findMethod(JNIEnv* env, jobject object, JavaMethod method) {
    // The object must not be null. The class reference made here is left for the caller's
    // `LocalFrame` to delete.
    jmethodID id = env->GetMethodID(env->GetObjectClass(object), method.name, method.signature);
    return clearException(env, method.name) ? nullptr : id;
}

}  // namespace quorrix::jni
