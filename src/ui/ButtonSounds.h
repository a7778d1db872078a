#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/GVSound.h"

namespace quorrix {

inline void playClick() { GVSound::playEffect("click.mp3"); }

/// The buttons that close a screen or dialog sound different from its others.
inline void playButtonSound(std::string_view name, const std::vector<std::string_view>& closingNames) {
    const bool closes = std::find(closingNames.begin(), closingNames.end(), name) != closingNames.end();
    GVSound::playEffect(closes ? "shut_down.mp3" : "click.mp3");
}

}  // namespace quorrix
