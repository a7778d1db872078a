/*
 * Loads the virtual machine's library at run time, runs one machine for a test and fails it on
 * whatever the machine printed. SetUp creates the machine and gives it to the jni layer, run()
 * reaches Java through the environment obtained there, and TearDown takes the machine away from
 * that layer before destroying it. The print hook and TearDown share gPrinted, which is compared
 * after the shutdown so that output from then counts too.
 */
#include "JavaMachine.h"

#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/jni/JniHelper.h"
#include "support/Paths.h"

/// The machine catches its own segmentation faults, and never frees what it starts with.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace quorrix::test {
namespace {

std::string gPrinted;

// Text beyond 1023 characters is cut, which is still enough to fail the test; the returned length
// is that of the uncut text.
jint keepPrinted(FILE*, const char* format, va_list arguments) {
    std::array<char, 1024> line;
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    std::fputs(line.data(), stderr);
    gPrinted += line.data();
    return length;
}

std::string javaClassPath() { return buildFolder() + "/quorrix.jar:" + buildFolder() + "/tests/checks.jar"; }

}  // namespace

void JavaMachine::SetUp() {
    const auto library = std::filesystem::path(javaProgram()).parent_path() / "../lib/server/libjvm.so";
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(handle, "JNI_CreateJavaVM"));

    // The options keep pointers into these strings, so the array must live until the machine is
    // created.
    std::string words[] = {"vfprintf",
                           "-Xcheck:jni",
                           "-XX:+UseSerialGC",
                           "-XX:TieredStopAtLevel=1",
                           "-Xss8m",
                           "-XX:-UsePerfData",
                           "-Djava.class.path=" + javaClassPath()};
    std::vector<JavaVMOption> options;
    for (std::string& word : words) options.push_back({word.data(), nullptr});
    // The hook travels in the extraInfo of the "vfprintf" option, so that word has to stay first.
    options.front().extraInfo = reinterpret_cast<void*>(keepPrinted);

    JavaVMInitArgs arguments{JNI_VERSION_1_8, jint(options.size()), options.data(), JNI_FALSE};
    ASSERT_EQ(create(&vm_, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    jni::setJavaVM(vm_);
}

void JavaMachine::TearDown() {
    // Left running, the machine's own checks would read what the process's exit is destroying.
    jni::setJavaVM(nullptr);
    // Still null if SetUp stopped at an assertion, since TearDown runs then too.
    if (vm_) vm_->DestroyJavaVM();
    EXPECT_EQ(gPrinted, "");
}

std::string JavaMachine::run(const std::string& type, const char* method) {
    const jni::LocalFrame frame(env);
    jclass runner = env->FindClass("com/zarvell/checks/Checks");
    jmethodID id = env->GetStaticMethodID(runner, "run", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jobject text = env->CallStaticObjectMethod(runner, id, jni::toJava(env, type.c_str()), jni::toJava(env, method));
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        ADD_FAILURE() << type << "." << method << " failed";
        return {};
    }
    return jni::toNative(env, static_cast<jstring>(text)).value_or("");
}

}  // namespace quorrix::test
