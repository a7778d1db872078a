#pragma once

#include <string_view>

/// The table of budgets, printed row by row.
namespace quorrix::bench {

void printHeading(std::string_view heading);
/// A time or size beside the floor's, with the ratio that it may reach.
void printRatio(std::string_view what, double measured, double floor, std::string_view unit, double budget);
void printCount(std::string_view what, long measured, long budget);
/// How many of the rows so far are over their budget.
int missCount();

}  // namespace quorrix::bench
