#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Text.h"

/// Lines go to the standard error stream; debug lines only when QUORRIX_DEBUG is set in the environment.
/// Usage: `log::error("cannot read ", name, ": ", reason);`
namespace quorrix::log {

enum class Priority { Debug, Info, Warning, Error };

inline constexpr std::string_view kDefaultTag = "Quorrix";

void write(Priority priority, std::string_view tag, std::string_view line);
bool wantsDebug();

/// Sends every line to `sink` instead (null: back to the stream), and returns the sink it replaces.
using Sink = std::function<void(Priority, std::string_view tag, std::string_view line)>;
Sink setSink(Sink sink);

/// Reports that a piece of content was asked for and does not exist. `kind` is "scene", "frame", "sound", "text" ...
void missing(std::string_view kind, std::string_view name);
/// Every such report starts with this.
inline constexpr std::string_view kMissingPrefix = "missing ";

template <class... Parts>
void debug(const Parts&... parts) {
    if (wantsDebug()) write(Priority::Debug, kDefaultTag, concat(parts...));
}

template <class... Parts>
void info(const Parts&... parts) {
    write(Priority::Info, kDefaultTag, concat(parts...));
}

template <class... Parts>
void warning(const Parts&... parts) {
    write(Priority::Warning, kDefaultTag, concat(parts...));
}

template <class... Parts>
void error(const Parts&... parts) {
    write(Priority::Error, kDefaultTag, concat(parts...));
}

}  // namespace quorrix::log
