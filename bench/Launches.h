#pragma once

namespace quorrix::bench {

/// Starts the floor and the game in real virtual machines, and prints the budgets of launch, memory and saving.
void reportLaunches();

}  // namespace quorrix::bench
