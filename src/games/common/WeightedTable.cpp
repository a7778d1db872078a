/*
 * Scales a whole random ticket down to a point on the summed weights and finds the pair whose
 * range holds it.
 */
#include "games/common/WeightedTable.h"

#include "engine/base/Random.h"

namespace quorrix {

int WeightedTable::draw() const { return valueAt(Random::shared().between(0, lastTicket_) / kTicketsPerWeight); }

int WeightedTable::valueAt(float point) const {
    int value = -1;
    float bound = 0;
    for (const Weighted& pair : pairs_) {
        if (pair.weight <= 0) continue;
        value = pair.value;
        bound += pair.weight;
        // With weights 1 and 3, point 1 already belongs to the second value.
        if (point < bound) break;
    }
    return value;
}

}  // namespace quorrix
