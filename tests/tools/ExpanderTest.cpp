/*
 * Expands short YAML texts with variables, repeats, conditions and includes, and compares the
 * result with the YAML they stand for. The includes are registered with the expander first, since
 * the cases use them by name. Both sides are compared as dumps. A last test works out sums, which
 * expansion can leave as text.
 */
#include "content/source/Expander.h"

#include <gtest/gtest.h>

namespace quorrix::content {
namespace {

// A default can use an earlier parameter: size [1, 8] makes half 8 / 2 = 4, and y becomes the text
// "4 * 2", not 8. An empty default such as tip's may be left out by the user.
constexpr const char* kIncludes = R"(
box: {params: {size: [10, 20], half: $size.y / 2, tip: }, size: $size, y: $half * 2, tip: $tip, children: [a]}
frame: {params: {children: required}, use: box, children: [{inside: $children}]}
big: {use: box, size: [50, 60], z: 1}
)";

TEST(Expander, WorksOutVariablesRepeatsAndIncludes) {
    const struct {
        const char* about;
        // With two lists the last one turns fastest, and $index counts the combinations from 0:
        // p0, p1, q0, q1 get 0, 1, 2, 3.
        const char* written;
        const char* meant;
    } cases[] = {
        {"a range, in names and sums", "[{for: {i: 1..2}, n: b_$i, m: $(i * 2 + 1)x}]",
         "[{n: b_1, m: 3x}, {n: b_2, m: 5x}]"},
        {"every combination, counted", "[{for: {a: [p, q], b: 0..1}, n: $a$b$index}]",
         "[{n: p00}, {n: p11}, {n: q02}, {n: q13}]"},
        {"rows that repeat a map entry", "{k$n: {for: [{n: 1, c: r}, {n: 5, c: g}], v: $(c)_x}}",
         "{k1: {v: r_x}, k5: {v: g_x}}"},
        {"an inner repeat sees the outer", "[{for: {i: 1..2}, l: [{for: {j: 1..$i}, v: $j}]}]",
         "[{l: [{v: 1}]}, {l: [{v: 1}, {v: 2}]}]"},
        {"conditions, for each repetition", "[{for: {i: 0..3}, if: $i % 2, v: $i}, {unless: true, v: x}]",
         "[{v: 1}, {v: 3}]"},
        {"a price is no variable", "[$5, 5$]", "[$5, 5$]"},
        {"defaults that use parameters", "{use: box, size: [1, 8]}", "{size: [1, 8], y: 4 * 2, tip: , children: [a]}"},
        {"other keys replace, children add", "{use: box, y: 0, z: 1, children: [b]}",
         "{size: [10, 20], y: 0, tip: , children: [a, b], z: 1}"},
        {"a preset passes keys on", "{use: big, half: 3}", "{size: [50, 60], y: 3 * 2, tip: , children: [a], z: 1}"},
        {"children as a parameter", "{use: frame, children: [c]}",
         "{size: [10, 20], y: 10 * 2, tip: , children: [a, {inside: [c]}]}"},
    };
    Expander expander;
    // The loop's initialiser keeps the parsed source alive while its members are visited.
    for (const Source includes = Source::parse(kIncludes, "includes"); const Source& include : includes.members()) {
        expander.addInclude(include);
    }
    for (const auto& [about, written, meant] : cases) {
        EXPECT_EQ(expander.expand(Source::parse(written, "test")).dump(), Source::parse(meant, "test").dump()) << about;
    }
}

TEST(Expander, NumbersAreSums) {
    const auto number = [](const char* text) { return Source::parse(text, "test").number(); };
    // Division goes from left to right: 8 / 4 / 2 is 1, so the sum is 1 + 6 - 1 = 6. Grouped from
    // the right it would be 3.
    EXPECT_EQ(number("1 + 2 * 3 - 8 / 4 / 2"), 6);
    EXPECT_EQ(number("-(1 - 3) * -0.5"), -1);
    // Text left over after a number is an error too, as in "2 3".
    for (const char* text : {"1 +", "(1", "2 3", "1 / 0", "one"}) EXPECT_THROW(number(text), Error) << text;
}

}  // namespace
}  // namespace quorrix::content
