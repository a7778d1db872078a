/*
 * Fills a JNI function table with just the string functions and the exception check. The strings
 * belong to the environment, and a `jstring` is the address of one of them, valid while the
 * environment lives.
 */
#include "support/TextOnlyJni.h"

#include <algorithm>

namespace quorrix::test {
namespace {

const std::u16string& unitsOf(jstring text) { return *reinterpret_cast<const std::u16string*>(text); }

}  // namespace

TextOnlyJni::TextOnlyJni() {
    static const JNINativeInterface_ kFunctions = [] {
        JNINativeInterface_ table{};
        table.NewString = [](JNIEnv* env, const jchar* units, jsize length) {
            auto& strings = static_cast<TextOnlyJni*>(env)->strings_;
            // A deque keeps its elements in place when it grows at the end, so earlier handles
            // stay valid.
            return reinterpret_cast<jstring>(&strings.emplace_back(units, units + length));
        };
        table.GetStringLength = [](JNIEnv*, jstring text) { return jsize(unitsOf(text).size()); };
        table.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* out) {
            std::copy_n(unitsOf(text).begin() + start, length, out);
        };
        table.ExceptionCheck = [](JNIEnv*) { return jboolean(JNI_FALSE); };
        return table;
    }();
    functions = &kFunctions;
}

}  // namespace quorrix::test
