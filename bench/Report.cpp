/*
 * Prints the rows of the budget table and counts those over their budget. Each row takes its
 * verdict while it is printed, so the count is complete only after the last row.
 */
#include "Report.h"

#include <cstdio>
#include <string>

namespace quorrix::bench {
namespace {

int misses = 0;

// Adds to the count of misses, so it must be called once per row.
const char* verdict(bool met) {
    misses += !met;
    return met ? "" : "  OVER";
}

}  // namespace

void printHeading(std::string_view heading) { std::printf("\n%s\n", std::string(heading).c_str()); }

void printRatio(std::string_view what, double measured, double floor, std::string_view unit, double budget) {
    // The budget is a multiple of the floor: with a floor of 2 ms and a budget of 4, 8 ms still
    // pass.
    std::printf("  %-42s %8.2f %-3s %6.2f x floor   budget %4g x%s\n", std::string(what).c_str(), measured,
                std::string(unit).c_str(), measured / floor, budget, verdict(measured <= budget * floor));
}

void printCount(std::string_view what, long measured, long budget) {
    std::printf("  %-42s %8ld %21s budget %4ld%s\n", std::string(what).c_str(), measured, "", budget,
                verdict(measured <= budget));
}

int missCount() { return misses; }

}  // namespace quorrix::bench
