#pragma once

#include <span>

namespace quorrix {

struct Weighted {
    int value;
    float weight;
};

/// Draws values in proportion to their weights. The sums are single precision, in table order.
class WeightedTable {
public:
    static constexpr float kTicketsPerWeight = 10000;

    constexpr explicit WeightedTable(std::span<const Weighted> pairs) : WeightedTable(pairs, pairs) {}
    /// A table that draws over the total of another; what its own weights add beyond that is never reached.
    constexpr WeightedTable(std::span<const Weighted> pairs, std::span<const Weighted> totalOf) : pairs_(pairs) {
        float total = 0;
        for (const Weighted& pair : totalOf) total += pair.weight;
        lastTicket_ = int(total * kTicketsPerWeight);
    }

    /// Takes a ticket from 0 to `lastTicket()` inclusive from the engine's random engine.
    int draw() const;
    int lastTicket() const { return lastTicket_; }
    /// The value whose half-open range holds `point`. At the very top it is the last one with a weight; -1 if none has.
    int valueAt(float point) const;

private:
    std::span<const Weighted> pairs_;
    int lastTicket_ = 0;
};

}  // namespace quorrix
