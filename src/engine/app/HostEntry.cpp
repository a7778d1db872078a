// The native half of the Java class com.zarvell.host.Engine.

#include <SDL.h>
#include <jni.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/MessageBox.h"
#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "engine/jni/JniHelper.h"

namespace quorrix {
namespace {

constexpr char kWindowTitle[] = "Quorrix";
/// The surface shrinks it to fit the screen.
constexpr PixelSize kWindowSize{525, 934};

std::unique_ptr<FrameLoop>& frameLoop() {
    static Immortal<std::unique_ptr<FrameLoop>> loop;
    return *loop;
}

std::string textOf(JNIEnv* env, jstring text) { return jni::toNative(env, text).value_or(""); }

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
        const jni::LocalFrame frame(env);
        texts.push_back(textOf(env, static_cast<jstring>(env->GetObjectArrayElement(array, i))));
    }
    return texts;
}

/// Wraps a java.util.function.IntConsumer, which it keeps alive.
std::function<void(int)> consumerOf(JNIEnv* env, jobject consumer) {
    const std::shared_ptr<_jobject> held(env->NewGlobalRef(consumer),
                                         [](jobject object) { jni::environment()->DeleteGlobalRef(object); });
    return [held](int value) {
        JNIEnv* env = jni::environment();
        if (const jmethodID accept = jni::findMethod(env, held.get(), {"accept", "(I)V"})) {
            env->CallVoidMethod(held.get(), accept, value);
            jni::clearException(env, "accept");
        }
    };
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    onLibraryLoaded();
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean Java_com_zarvell_host_Engine_launch(JNIEnv* env, jclass, jstring content, jstring data) {
    Files::instance().setContentFolder(textOf(env, content));
    Files::instance().setWritableFolder(textOf(env, data));
    frameLoop() = FrameLoop::launch({kWindowTitle, kWindowSize});
    return frameLoop() != nullptr;
}

JNIEXPORT jboolean Java_com_zarvell_host_Engine_step(JNIEnv*, jclass) { return frameLoop() && frameLoop()->runFrame(); }

JNIEXPORT void Java_com_zarvell_host_Engine_finish(JNIEnv*, jclass) {
    if (const auto loop = std::move(frameLoop())) loop->finish();
}

JNIEXPORT void Java_com_zarvell_host_Engine_showNotice(JNIEnv* env, jclass, jstring text) {
    showNotice(textOf(env, text));
}

JNIEXPORT void Java_com_zarvell_host_Engine_showMessageBox(JNIEnv* env, jclass, jstring title, jstring text,
                                                           jobjectArray buttons, jobject answer) {
    showMessageBox({textOf(env, title), textOf(env, text), textsOf(env, buttons), consumerOf(env, answer)});
}

JNIEXPORT void Java_com_zarvell_host_Engine_setClipboard(JNIEnv* env, jclass, jstring text) {
    SDL_SetClipboardText(textOf(env, text).c_str());
}

JNIEXPORT jstring Java_com_zarvell_host_Engine_getClipboard(JNIEnv* env, jclass) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return jni::toJava(env, text.get());
}

}  // extern "C"

}  // namespace quorrix
