#pragma once

#include <string>

#include "engine/base/Log.h"

namespace quorrix::test {

/// Collects the log, debug lines included, instead of printing it, for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(log::setSink([this](log::Priority, std::string_view, std::string_view line) {
              text_.append(line).push_back('\n');
          })) {}
    ~LogCapture() { log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return text_; }
    bool contains(std::string_view words) const { return text_.find(words) != std::string::npos; }

private:
    std::string text_;
    log::Sink previous_;
};

}  // namespace quorrix::test
