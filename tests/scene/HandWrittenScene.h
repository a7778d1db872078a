/*
 * Supplies a complete scene as binary data, assembled on call, and as a JSON constant. The binary
 * form grows from small helpers: integers, doubles and texts become bytes, these become a value
 * with its links, and values are strung together into nodes, curves, variables, animations and
 * skins. The result is plain concatenation, so the order of the calls is the file format itself. A
 * change to the scene has to be made in both forms.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// One scene in both stored forms, written field by field without the library's writers or the content compiler, so that
// a mistake cannot be on both sides.
//
// "dot" eases from x = 0 to the x of "goal" in "move", along a curve of the scene that stays at 0.25. Its opacity key
// has a substitute in the skin "night". Its tag key is bound to a variable, which beats the skin's entry for it. Its
// position keeps its origin, x = 7.

namespace quorrix::test::handwritten {

// Appends the lowest byte first, whatever the machine's own byte order: 258 in four bytes becomes
// 02 01 00 00.
inline std::string littleEndian(uint64_t bits, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(bits >> 8 * i);
    return bytes;
}

// Joins the numbers in argument order at four bytes each. The cast to unsigned turns -1 into four
// ff bytes.
template <typename... Ints>
std::string ints(Ints... values) {
    return (littleEndian(static_cast<uint32_t>(values), 4) + ...);
}

// Whole numbers are converted to double before their bits are taken, so doubles(375, 667) gives
// two values of eight bytes.
template <typename... Numbers>
std::string doubles(Numbers... values) {
    return (littleEndian(std::bit_cast<uint64_t>(static_cast<double>(values)), 8) + ...);
}

// The length counts the closing zero: "dot" is stored as 4 and four bytes, and an empty text as 1
// and a single zero.
inline std::string text(std::string_view words) { return ints(words.size() + 1) + std::string(words) + '\0'; }

// The defaults mean no link at all: -1 for the two references and an empty variable name.
struct Links {
    int curve = -1;
    int related = -1;
    std::string_view variable = "";
    bool keepOrigin = false;
};

// The part that comes before the payload in each kind of value. Inside a component, key or skin
// entry, the caller writes the attribute or key id ahead of it.
inline std::string value(int kind, int id, const Links& links) {
    return ints(kind, id, links.curve, links.related) + text("") + text(links.variable) + ints(links.keepOrigin, -1);
}
inline std::string intValue(int id, int payload, Links links = {}) { return value(2, id, links) + ints(payload); }
inline std::string pointValue(int id, double x, Links links = {}) { return value(7, id, links) + doubles(x, 0, 0); }

inline std::string header(std::string_view animation, std::string_view skin) {
    return ".EXJ" + ints(2) + text(animation) + text(skin) + ints(64) + doubles(0, -5) + ints(0) + doubles(375, 667) +
           ints(2);
}

/// Up to its component count.
inline std::string node(int type, std::string_view name, int parentId, int id) {
    // The caller goes on with the component count, the components, the child count and the
    // children.
    return ints(type) + text(name) + ints(parentId, id);
}

// clang-format off
inline std::string binary(std::string_view animation = "move", std::string_view skin = "night") {
    // Counts stand ahead of what they count, so adding or removing an item means changing the
    // number before it. "dot" has one component of kind 4 with three attributes, and then no
    // children. The curve stores its four x values before its four y values, where the JSON
    // alternates them. Curve reference 2 means the scene's first curve, after the built-in 0 and
    // 1, and not its id 9. The loop flag of "move" is 0 although the JSON has the number 1; that
    // of "idle" is 1, where the JSON has true. Node 99 and key 98 name nothing in the scene.
    return header(animation, skin) +
        node(1, "top", -1, 1) + ints(0) + ints(2) +
            node(1, "dot", 1, 2) + ints(1) +
                ints(4, 3) + ints(15) + pointValue(10, 7, {.keepOrigin = true}) +
                             ints(22) + intValue(11, 0) +
                             ints(144) + intValue(12, 255) +
                ints(0) +
            node(6, "goal", 1, 3) + ints(1) +
                ints(4, 1) + ints(15) + pointValue(13, 100) +
                ints(0) +
        ints(1) +  // Curves.
            ints(9, 1) + doubles(0, 0, 1, 1) + doubles(0.25, 0.25, 0.25, 0.25) + doubles(1) +
        ints(1) +  // Variables.
            text("level") + ints(22, 1) + text("night") + intValue(20, 77) +
        ints(2) +  // Animations.
            text("move") + ints(30, 21, 0) + text("move") + ints(2) +
                ints(2, 4) + ints(15, 0) + pointValue(30, 0) +
                             ints(15, 20) + pointValue(31, 0, {.curve = 2, .related = 3}) +
                             ints(22, 0) + intValue(32, 1, {.variable = "level"}) +
                             ints(144, 0) + intValue(33, 200) +
                ints(99, 1) + ints(22, 0) + intValue(34, 1) +
            text("idle") + ints(60, 5, 1) + text("idle") + ints(0) +
        ints(2) +  // Skins.
            text("night") + text("night") + ints(3) +
                ints(32) + intValue(40, 55) + ints(33) + intValue(41, 50) + ints(98) + intValue(42, 0) +
            text("day") + text("day") + ints(0);
}
// clang-format on

inline constexpr std::string_view kJson = R"({
  "version": 2, "pixelrate": 2, "grivity": {"t": 8, "v": [0, -5]}, "pixelspermeter": {"t": 2, "v": [64]},
  "nodes": [
    {"type": "node", "name": "top", "id": 1, "pid": -1},
    {"type": "node", "name": "dot", "id": 2, "pid": 1, "components": {"node": {
      "15": {"t": 7, "v": [7, 0, 0], "id": 10, "o": 1},
      "22": {"t": 2, "v": [0], "id": 11},
      "144": {"t": 2, "v": [255], "id": 12}}}},
    {"type": "hologram", "name": "skipped", "id": 4, "pid": 1},
    {"type": "layer", "name": "goal", "id": 3, "pid": 1, "components": {"node": {
      "15": {"t": 7, "v": [100, 0, 0], "id": 13}}}}],
  "curves": [{"bid": 9, "pts": [[0, 0.25, 0, 0.25, 1, 0.25, 1, 0.25, 1]]}],
  "variables": {"level": {"attr": 22, "keys": {"night": {"t": 2, "v": [77], "id": 20}}}},
  "animations": {
    "move": {"fps": 30, "timelen": 21, "loop": 1, "keys": [
      {"nid": 2, "attr": 15, "idx": 0, "val": {"t": 7, "v": [0, 0, 0], "id": 30}},
      {"nid": 2, "attr": 15, "idx": 20, "val": {"t": 7, "v": [0, 0, 0], "id": 31, "bid": 2, "rnid": 3}},
      {"nid": 2, "attr": 22, "idx": 0, "val": {"t": 2, "v": [1], "id": 32, "var": "level"}},
      {"nid": 2, "attr": 144, "idx": 0, "val": {"t": 2, "v": [200], "id": 33}},
      {"nid": 99, "attr": 22, "idx": 0, "val": {"t": 2, "v": [1], "id": 34}}]},
    "idle": {"fps": 60, "timelen": 5, "loop": true}},
  "skins": {
    "night": [{"id": 32, "val": {"t": 2, "v": [55], "id": 40}},
              {"id": 33, "val": {"t": 2, "v": [50], "id": 41}},
              {"id": 98, "val": {"t": 2, "v": [0], "id": 42}}],
    "day": []},
  "current_anim": "move", "current_skin": "night"
})";

}  // namespace quorrix::test::handwritten
