/*
 * Runs all the measurements in a fixed order and prints them as a table of budgets. The screens
 * are measured twice, first without a surface for our own work and then with one for whole frames,
 * and the two lists are paired by index. The benchmarks run through a reporter that keeps their
 * results, and the time of floorFrame becomes the floor for the frame ratios. The launches, which
 * have a floor of their own, come last.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "Launches.h"
#include "PixelPaint.h"
#include "Report.h"
#include "Screens.h"
#include "engine/base/Text.h"
#include "support/Paths.h"

namespace quorrix::bench {
namespace {

/// The allocator keeps small blocks at hand, which it counts as in use.
constexpr long kHeapNoiseKilobytes = 32;

// Passes the runs on to the console and keeps them by function name. As emplace leaves an existing
// entry alone, the first run under a name is the one kept.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    KeepingReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) byName.emplace(run.run_name.function_name, run);
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Run> byName;
};

void reportEngine(const KeepingReporter& runs, double floor) {
    const auto& crowd = runs.byName.at("crowd").counters;
    // The floor is in milliseconds, the unit in which floorFrame is registered, so 0.25 is shown
    // as 250 us.
    printHeading(fill("Engine and scenes (floor: %d us a frame at 750 x 1334)", int(floor * 1000)));
    printCount("1,000 sprites, 50 labels: draw calls", long(crowd.at("drawCalls")), 4);
    printCount("standing still: allocations", long(crowd.at("stillAllocations")), 0);
    printCount("standing still: redraws", long(crowd.at("stillRedraws")), 0);
    printRatio("building 200 players", runs.byName.at("boardOfPlayers").GetAdjustedRealTime(), floor, "ms", 8);
}

void reportScreen(const ScreenFigures& whole, const ScreenFigures& own, double floor) {
    printHeading(whole.name);
    printRatio("whole frame, 99th percentile", whole.frame, floor, "ms", 4);
    printRatio("our own work in it", own.frame, floor, "ms", 0.4);
    // The opening stays 0 for the menu and for Pixel Paint, which then get no such row.
    if (whole.opening > 0) printRatio("opening", whole.opening, floor, "ms", 25);
    printCount("draw calls", whole.drawCalls, 16);
    printCount("standing still: allocations", whole.still.allocations, 0);
    printCount("standing still: redraws", whole.still.redraws, 0);
}

void run() {
    // This has to come before openSurface, since afterwards frames reach GL and their time is no
    // longer our own work alone.
    const std::vector<ScreenFigures> own = measureScreens();
    const long growth = measureGrowth();
    openSurface();
    const std::vector<ScreenFigures> whole = measureScreens();
    const PixelPaintFigures zoomed[] = {measurePixelPaint("Pixel Paint, zoomed 2 times", 2),
                                        measurePixelPaint("Pixel Paint, fully zoomed", 20)};
    KeepingReporter runs;
    // The spec given here takes the place of a filter from the command line. The report needs
    // floorFrame, crowd and boardOfPlayers, and at throws when one is absent.
    benchmark::RunSpecifiedBenchmarks(&runs, "all");
    const double floor = runs.byName.at("floorFrame").GetAdjustedRealTime();

    reportEngine(runs, floor);
    for (size_t i = 0; i < whole.size(); ++i) reportScreen(whole[i], own[i], floor);
    for (const PixelPaintFigures& figures : zoomed) reportScreen(figures.whole, figures.own, floor);
    printHeading("1,000 screen openings");
    // The division drops the remainder: a growth of 33,000 bytes counts as 32 kB and is still
    // within the budget.
    printCount("growth of the heap, kB", growth / 1024, kHeapNoiseKilobytes);
    reportLaunches();
    std::printf("\n%d over budget\n", missCount());
}

}  // namespace
}  // namespace quorrix::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    quorrix::test::isolateProcess();
    quorrix::bench::run();
}
