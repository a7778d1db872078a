/*
 * Sends each log line to the sink if one is set, and otherwise to the standard error stream with
 * its tag and priority.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/Immortal.h"

namespace quorrix::log {
namespace {

// Indexed by `Priority`, so the order must match the enum.
constexpr const char* kPriorityNames[] = {"debug", "info", "warning", "error"};

Sink& currentSink() {
    static Immortal<Sink> sink;
    return *sink;
}

}  // namespace

bool wantsDebug() {
    // The environment is read once, at the first call; later changes to it have no effect.
    static const bool asked = std::getenv("QUORRIX_DEBUG") != nullptr;
    // A sink receives debug lines whatever the environment says.
    return asked || currentSink();
}

void write(Priority priority, std::string_view tag, std::string_view line) {
    if (currentSink()) return currentSink()(priority, tag, line);
    if (priority == Priority::Debug && !wantsDebug()) return;
    const std::string text = concat(tag, ' ', kPriorityNames[int(priority)], ": ", line, '\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Sink setSink(Sink sink) { return std::exchange(currentSink(), std::move(sink)); }

void missing(std::string_view kind, std::string_view name) { warning(kMissingPrefix, kind, " \"", name, '"'); }

}  // namespace quorrix::log
