#pragma once

#include <jni.h>

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/jni/JavaCall.h"
#include "platform/Callbacks.h"

namespace quorrix {

inline constexpr JavaService kGameHelper{"com/zarvell/apphelper/SNSGameHelper", "getHelper",
                                         "()Lcom/zarvell/apphelper/SNSGameHelper;"};

inline constexpr const char* kUnlogged = nullptr;

/// A Java method's name, and the debug line of a call to it: the calling function's name unless another is given.
struct HelperMethod {
    constexpr HelperMethod(const char* name, const char* logLine = __builtin_FUNCTION())
        : name(name), logLine(logLine) {}

    const char* name;
    const char* logLine;
};

/// Writes a debug line under the tag of the helper's calls and entry points; null writes none.
void gamehelper_log(const char* line);
/// Writes a debug line under the tag of the bridge's other remarks.
void logBridgeRemark(std::string_view line);

/// Whether the Java side has a helper object at present.
bool helperExists();
void initGameHelper();
void initGameData();
/// A local reference that the caller deletes, or null.
jobject getGameHelper();

/// Whether the helper has a method of this name and function type.
template <class Function>
bool helperOffers(const char* name) {
    return JavaGateway::current().offers(kGameHelper, {name, kJavaSignature<Function>.data()});
}

/// Calls a method of the helper; its JNI signature follows from the types. Answers 0, false or no text when the helper
/// or the method is missing, or the method throws.
template <class Result = void, class... Arguments>
Result callHelper(HelperMethod method, Arguments... arguments) {
    gamehelper_log(method.logLine);
    return callJava<Result>(kGameHelper, method.name, arguments...);
}

/// As `callHelper`, but a call that could not be completed answers nothing.
template <class Result, class... Arguments>
std::optional<JavaAnswer<Result>> tryHelper(HelperMethod method, Arguments... arguments) {
    gamehelper_log(method.logLine);
    return tryJava<Result>(kGameHelper, method.name, arguments...);
}

/// As `callHelper`, but a null string from Java is the empty text.
template <class... Arguments>
OptionalText callHelperForText(HelperMethod method, Arguments... arguments) {
    const std::optional<OptionalText> answer = tryHelper<OptionalText>(method, arguments...);
    if (!answer) return std::nullopt;
    return answer->value_or("");
}

/// As `callHelper`, but Java is not called when any of the texts is null.
template <class Result = void, class... Arguments>
Result callHelperUnlessNull(HelperMethod method, Arguments... arguments) {
    const auto isNull = []<class T>([[maybe_unused]] T argument) {
        if constexpr (std::is_pointer_v<T>) return argument == nullptr;
        return false;
    };
    gamehelper_log(method.logLine);
    return (isNull(arguments) || ...) ? Result() : callJava<Result>(kGameHelper, method.name, arguments...);
}

/// For the requests that leave the earlier callback in its slot when they cannot be made.
template <class Callback>
void fillSlotIfHelperExists(Callback& slot, Callback callback) {
    if (helperExists()) slot = std::move(callback);
}

}  // namespace quorrix
