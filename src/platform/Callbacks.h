#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/OptionalText.h"

namespace quorrix {

class Array;
class Dictionary;

// Texts and containers that a callback receives may be null, and are good only until it returns.

/// Status 0 is success.
using ResultCallback = std::function<void(int status, Dictionary* reply)>;
using ListCallback = std::function<void(int status, Array* list)>;
using IntCallback = std::function<void(int value)>;
using TwoIntsCallback = std::function<void(int first, int second)>;
using TextCallback = std::function<void(const char* text)>;
using StatusTextCallback = std::function<void(int status, const char* text)>;
using TwoTextsCallback = std::function<void(int value, const char* uuid, const char* url)>;
using CountAndListCallback = std::function<void(int value, int count, std::vector<std::string> list)>;
using RewardFunction = void (*)(int amount);

/// Calls a copy of the callback if it is set, so that it may replace the original while it runs.
template <class... Parameters, class... Arguments>
void notify(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

inline const char* orEmpty(const char* text) { return text ? text : ""; }
inline const char* nullIfEmpty(const char* text) { return text && *text ? text : nullptr; }
/// Null for no text.
inline const char* charsOf(const OptionalText& text) { return text ? text->c_str() : nullptr; }

}  // namespace quorrix
