/*
 * Connects the Java host to the engine: it converts strings and arrays, and passes each call on to
 * the frame loop, the message boxes or SDL's clipboard. Library load comes first and installs the
 * application, `launch` then creates the loop, `step` runs it and `finish` takes it away. The
 * loop's holder is the state these calls share.
 */
#include "engine/app/HostEntry.h"

#include <SDL.h>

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

// Null before a successful launch and after `finish`.
std::unique_ptr<FrameLoop>& frameLoop() {
    static Immortal<std::unique_ptr<FrameLoop>> loop;
    return *loop;
}

// Text that yields no native string becomes an empty one.
std::string textOf(JNIEnv* env, jstring text) { return jni::toNative(env, text).value_or(""); }

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
        // Every element fetched makes a local reference. A frame for each turn releases it, so a
        // long array cannot fill the table of references.
        const jni::LocalFrame frame(env);
        texts.push_back(textOf(env, static_cast<jstring>(env->GetObjectArrayElement(array, i))));
    }
    return texts;
}

/// Hands the answer of a box to a Java `Engine.Answer`, which it keeps alive.
std::function<void(int)> answerTo(JNIEnv* env, jobject listener, std::shared_ptr<const std::string> typed) {
    // A local reference ends with the native call, but the answer comes later, so a global one is
    // held. `std::function` copies what it captures, and the shared pointer deletes the reference
    // with the last copy.
    const std::shared_ptr<_jobject> held(env->NewGlobalRef(listener),
                                         [](jobject object) { jni::environment()->DeleteGlobalRef(object); });
    return [held, typed = std::move(typed)](int button) {
        JNIEnv* env = jni::environment();
        const jni::LocalFrame frame(env);
        if (const jmethodID accept = jni::findMethod(env, held.get(), {"accept", "(ILjava/lang/String;)V"})) {
            // The text is read only now, after the box has stored what was typed; a box without a
            // field leaves it empty.
            env->CallVoidMethod(held.get(), accept, button, jni::toJava(env, typed->c_str()));
            // With an exception pending, further JNI calls would not be allowed.
            jni::clearException(env, "accept");
        }
    };
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // The VM is set first, so that the game's hook can already use JNI.
    jni::setJavaVM(vm);
    onLibraryLoaded();
    return JNI_VERSION_1_6;
}

jboolean Java_com_zarvell_host_Engine_launch(JNIEnv* env, jclass, jstring content, jstring data) {
    // Both folders are set before the launch, during which the application may already read or
    // write files.
    Files::instance().setContentFolder(textOf(env, content));
    Files::instance().setWritableFolder(textOf(env, data));
    frameLoop() = FrameLoop::launch({kWindowTitle, kWindowSize});
    return frameLoop() != nullptr;
}

// Without a loop the answer is false, the same as when it is time to end.
jboolean Java_com_zarvell_host_Engine_step(JNIEnv*, jclass) { return frameLoop() && frameLoop()->runFrame(); }

void Java_com_zarvell_host_Engine_finish(JNIEnv*, jclass) {
    // Moving the loop out first empties the holder, so a second call does nothing, and the loop is
    // destroyed when this one returns.
    if (const auto loop = std::move(frameLoop())) loop->finish();
}

void Java_com_zarvell_host_Engine_showNotice(JNIEnv* env, jclass, jstring text) { showNotice(textOf(env, text)); }

void Java_com_zarvell_host_Engine_showMessageBox(JNIEnv* env, jclass, jstring title, jstring text, jobjectArray buttons,
                                                 jboolean withField, jobject answer) {
    // Shared by the box, which writes the field's text into it, and the answer, which passes that
    // text to Java.
    const auto typed = std::make_shared<std::string>();
    showMessageBox({.title = textOf(env, title),
                    .text = textOf(env, text),
                    .buttons = textsOf(env, buttons),
                    .onAnswer = answerTo(env, answer, typed),
                    .field = withField ? typed : nullptr});
}

jboolean Java_com_zarvell_host_Engine_setClipboard(JNIEnv* env, jclass, jstring text) {
    return SDL_SetClipboardText(textOf(env, text).c_str()) == 0;
}

jstring Java_com_zarvell_host_Engine_getClipboard(JNIEnv* env, jclass) {
    // SDL hands over memory that must be released with its own `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return jni::toJava(env, text.get());
}

}  // extern "C"

}  // namespace quorrix
