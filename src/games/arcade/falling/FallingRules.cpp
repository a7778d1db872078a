#include "games/arcade/falling/FallingRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "games/common/WeightedTable.h"

namespace quorrix::falling {
namespace {

constexpr Weighted kTypeWeights[] = {{1, 0.15f}, {2, 0.15f}, {3, 0.1f}, {6, 0.15f}, {7, 0.15f}, {4, 0.15f}, {5, 0.2f}};
constexpr WeightedTable kTypeDraws(kTypeWeights);

constexpr float kSecondsPerSpeed = 60;
/// The first few speeds come in big steps, the rest in small ones.
constexpr int kBigSteps = 4;
constexpr double kBigStep = 1.5;
constexpr double kSmallStep = 1.2;

/// The highest score of each level below the top one.
constexpr int kLevelEnds[kTopLevel] = {0, 300, 600, 1000, 1500, 2000, 2500, 3000, 3500, 4000};

constexpr float kFirstGarbageSeconds = 30;
constexpr float kSlowGarbageSeconds = 10;
constexpr float kFastGarbageSeconds = 5;
constexpr int kSlowGarbageRows = 6;

/// The tickets are spread over 0 to 1, not over the weights' sum of 1.05, so the last type has a share of 0.15 too.
int drawAnyType() {
    const int lastTicket = kTypeDraws.lastTicket();
    return kTypeDraws.valueAt(float(Random::shared().between(0, lastTicket)) / float(lastTicket));
}

}  // namespace

int drawType() {
    static int lastType = -1;
    int type = drawAnyType();
    while (type == lastType) type = drawAnyType();
    return lastType = type;
}

int speedAfter(float secondsPlayed) { return saturate<int>(secondsPlayed / kSecondsPerSpeed + 1); }

float fallInterval(int speed) {
    const int bigSteps = std::min(speed - 1, kBigSteps);
    return float(1 / (std::pow(kBigStep, bigSteps) * std::pow(kSmallStep, speed - 1 - bigSteps)));
}

int levelOfScore(int score) { return int(std::ranges::lower_bound(kLevelEnds, score) - kLevelEnds); }

float garbageInterval(int rowsSoFar) {
    if (rowsSoFar == 0) return kFirstGarbageSeconds;
    return rowsSoFar < kSlowGarbageRows ? kSlowGarbageSeconds : kFastGarbageSeconds;
}

}  // namespace quorrix::falling
