#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"

namespace quorrix::test {

/// Notes each effect and track that starts while it lives.
class SoundLog {
public:
    using Sounds = std::vector<std::string>;

    SoundLog() {
        Audio::instance().setListener([this](std::string_view file) { heard_.emplace_back(file); });
    }
    ~SoundLog() { Audio::instance().setListener(nullptr); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    /// The files that were heard since the last call, in order.
    Sounds take() { return std::exchange(heard_, {}); }

private:
    Sounds heard_;
};

}  // namespace quorrix::test
