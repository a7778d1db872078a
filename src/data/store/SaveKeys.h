#pragma once

#include <limits>

// Descriptors of the save's keys. Each states once what its accessors do, so that an accessor is one line.
// Stored saves rely on every name, default and fill value, misspelt or not.

namespace quorrix {

/// What follows a write, in this order.
enum class Effect : unsigned {
    None = 0,
    Count = 1,    ///< Raise the save counter.
    Refresh = 2,  ///< Redraw the main menu.
    Save = 4,     ///< Ask the platform to store the save.
};

constexpr Effect operator|(Effect a, Effect b) {
    return static_cast<Effect>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool includes(Effect effects, Effect one) {
    return (static_cast<unsigned>(effects) & static_cast<unsigned>(one)) != 0;
}

/// Whether a read that finds nothing leaves the save alone or stores the default.
enum class IfAbsent { Leave, Create };

struct IntKey {
    const char* name;
    int fallback;
    Effect effect;
    IfAbsent ifAbsent = IfAbsent::Leave;  ///< Creating is a write like any other, effect included.
    int minimum = std::numeric_limits<int>::min();
};

/// A counted number that never reads below zero.
constexpr IntKey clampedKey(const char* name) { return {name, 0, Effect::Count, IfAbsent::Leave, 0}; }

/// Which stored numbers mean "true".
enum class TrueIf {
    NonZero,
    Positive,
    One,
    NotPositive,  ///< Stored inverted: true is written as 0 and false as 1.
};

struct FlagKey {
    const char* name;
    bool fallback;
    TrueIf trueIf;
    Effect effect;
};

/// An array of numbers that grows to whatever index is written.
struct ArrayKey {
    const char* name;
    int fallback;  ///< Read beyond the end.
    int fill;      ///< Put into the gap that a write beyond the end leaves.
    Effect effect;
    IfAbsent ifAbsent = IfAbsent::Leave;  ///< Creating stores an empty array and has no effect.
};

/// A dictionary of numbers keyed by the decimal text of an id.
struct TableKey {
    const char* name;
    int fallback;
    Effect effect;
    IfAbsent ifAbsent = IfAbsent::Leave;  ///< Creating stores an empty dictionary and has no effect.
};

}  // namespace quorrix
