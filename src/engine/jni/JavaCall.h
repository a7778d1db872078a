#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/jni/JavaGateway.h"

namespace quorrix {

/// How a C++ type is written in a JNI signature. Other types do not cross.
template <class T>
consteval std::string_view javaTypeCode() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::is_same_v<T, int>) {
        return "I";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "J";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, double>) {
        return "D";
    } else {
        static_assert(std::is_same_v<T, const char*> || std::is_same_v<T, OptionalText>);
        return "Ljava/lang/String;";
    }
}

/// The zero-terminated JNI signature of a function type: `bool(int, double)` gives "(ID)Z".
template <class Function>
inline constexpr auto kJavaSignature = nullptr;

template <class Result, class... Arguments>
inline constexpr auto kJavaSignature<Result(Arguments...)> = [] {
    constexpr std::size_t kLength = (javaTypeCode<Arguments>().size() + ... + javaTypeCode<Result>().size()) + 2;
    std::array<char, kLength + 1> signature{};
    auto end = signature.begin();
    for (std::string_view piece :
         std::initializer_list<std::string_view>{"(", javaTypeCode<Arguments>()..., ")", javaTypeCode<Result>()}) {
        end = std::copy(piece.begin(), piece.end(), end);
    }
    return signature;
}();

template <class Result>
using JavaAnswer = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

/// Calls the method whose signature follows from the types. Nothing when the call could not be completed.
template <class Result, class... Arguments>
std::optional<JavaAnswer<Result>> tryJava(const JavaService& service, const char* name, Arguments... arguments) {
    const std::array<JavaArgument, sizeof...(Arguments)> values{JavaArgument(arguments)...};
    auto result = JavaGateway::current().invoke(service, {name, kJavaSignature<Result(Arguments...)>.data()}, values);
    auto* answer = result ? std::get_if<JavaAnswer<Result>>(&*result) : nullptr;
    if (answer == nullptr) return std::nullopt;
    return std::make_optional(std::move(*answer));
}

/// As `tryJava`, but a call that could not be completed answers 0, false or no text.
template <class Result = void, class... Arguments>
Result callJava(const JavaService& service, const char* name, Arguments... arguments) {
    [[maybe_unused]] auto answer = tryJava<Result>(service, name, arguments...);
    if constexpr (!std::is_void_v<Result>) return answer ? std::move(*answer) : Result{};
}

}  // namespace quorrix
