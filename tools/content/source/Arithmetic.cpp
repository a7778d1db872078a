/*
 * Evaluates a sum by recursive descent over a view that shrinks as it is read: sums call products,
 * products call factors, and brackets lead back to sums. A syntax error becomes a NaN that the
 * remaining operations pass on, and it turns into an empty result at the end.
 */
#include "content/source/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorrix::content {
namespace {

/// Carries a syntax error through every operation that follows.
constexpr double kInvalid = std::numeric_limits<double>::quiet_NaN();

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    double whole() {
        const double value = sum();
        // Anything left over, as in "2 3", makes the whole text invalid.
        return rest_.empty() ? value : kInvalid;
    }

private:
    bool take(char symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        // Looping keeps operators of equal rank left to right: "10 - 4 - 3" is 3.
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            return take(')') ? value : kInvalid;
        }
        // Stays NaN if no number follows, as from_chars then leaves it alone. The attempts to take
        // a symbol above have already removed leading spaces, which from_chars would not accept.
        double value = kInvalid;
        const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::string_view rest_;
};

}  // namespace

std::optional<float> evaluate(std::string_view text) {
    const double value = Parser(text).whole();
    // Written as a negation so that NaN, which fails every comparison, is rejected along with
    // infinities.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace quorrix::content
