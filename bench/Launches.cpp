/*
 * Starts a Java program in a process of its own, once for the floor and once for the game per run,
 * and reads three numbers from its output. The quickest of three runs stands for each, and the
 * game's figures are then printed against budgets, two of them relative to the floor.
 */
#include "Launches.h"

#include <cstdio>
#include <cstdlib>

#include "Report.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "support/Paths.h"

namespace quorrix::bench {
namespace {

constexpr int kRuns = 3;
constexpr double kLoadingSceneWait = 1000;

struct Launch {
    double milliseconds = 0;
    double peakMegabytes = 0;
    long writes = 0;
};

Launch launchOnce(const std::string& what) {
    const std::string folder = concat(test::buildFolder(), "/bench/", what);
    const std::string command = fill("'%s' '@%s/host/jvm.options' -cp '%s/quorrix.jar:%s' Launch %s",
                                     test::javaProgram(), test::sourceFolder(), folder, folder, what);
    // The child reports the moment at which it was ready, not a duration, so both clocks must
    // count from the same epoch. The difference includes the start of the virtual machine.
    const int64_t startedAt = Clock::milliseconds();
    FILE* output = popen(command.c_str(), "r");
    long readyAt = 0, peakKilobytes = 0, writes = 0;
    // The tests run from left to right: pclose waits for the child, so it comes after the numbers
    // are read. A child that prints them and then fails still ends the run.
    if (!output || std::fscanf(output, "%ld %ld %ld", &readyAt, &peakKilobytes, &writes) != 3 || pclose(output) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
    return {double(readyAt - startedAt), peakKilobytes / 1024.0, writes};
}

Launch quickestLaunch(const std::string& what) {
    Launch best = launchOnce(what);
    for (int run = 1; run < kRuns; ++run) {
        // The whole record is replaced, so memory and writes belong to the quickest run and are
        // not minima of their own.
        if (const Launch next = launchOnce(what); next.milliseconds < best.milliseconds) best = next;
    }
    return best;
}

}  // namespace

void reportLaunches() {
    const Launch floor = quickestLaunch("floor");
    const Launch game = quickestLaunch("game");
    printHeading(
        fill("In the Java host (floor: %d ms to start, %d MB)", int(floor.milliseconds), int(floor.peakMegabytes)));
    // With a launch of 1800 ms and a floor of 500 ms, 800 ms are compared with a limit of 1000 ms.
    printRatio("launch to menu, less the fixed wait", game.milliseconds - kLoadingSceneWait, floor.milliseconds, "ms",
               2);
    printRatio("peak memory, all cards opened", game.peakMegabytes, floor.peakMegabytes, "MB", 1.5);
    printCount("writes on the frame thread in 50 saves", game.writes, 0);
}

}  // namespace quorrix::bench
