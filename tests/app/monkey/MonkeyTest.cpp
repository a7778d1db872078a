// For a long run, best under the sanitizers:
//     MONKEY_SEED=7 MONKEY_FRAMES=1000000 build/sanitize/tests/app_tests --gtest_filter='*Monkey*/0'

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "app/monkey/Monkey.h"
#include "engine/base/Text.h"

namespace quorrix::test {
namespace {

constexpr int kShortRun = 30'000;

int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? parseInt(text).value_or(fallback) : fallback;
}

/// The parameter is added to the seed.
using LongMonkeyTest = testing::TestWithParam<int>;

TEST_P(LongMonkeyTest, CannotBreakTheApp) {
    const int seed = numberFromEnvironment("MONKEY_SEED", 1) + GetParam();
    const int frames = numberFromEnvironment("MONKEY_FRAMES", kShortRun);
    std::cout << "Seed " << seed << ", " << frames << " frames" << std::endl;

    Monkey monkey(seed);
    monkey.run(frames);
    for (const auto& [name, times] : monkey.reached()) std::cout << "  " << name << ": " << times << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongMonkeyTest, testing::Range(0, 3));

}  // namespace
}  // namespace quorrix::test
