#pragma once

#include <span>

#include "support/Harness.h"

namespace quorrix::test {

/// A screen on which the monkey is let loose, and the way to it from the menu.
struct Place {
    const char* name;
    void (*open)(Harness& game);
};

/// The menu, the games of its cards, and the games that no card opens.
std::span<const Place> allPlaces();

}  // namespace quorrix::test
