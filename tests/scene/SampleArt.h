#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/draw/ContentScale.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "support/Paths.h"

namespace quorrix::test {

inline constexpr Color3B kTileColor = rgb(0xff0000);
inline constexpr Color3B kPlainColor = rgb(0x00ff00);
inline constexpr Color3B kSheetColor = rgb(0x0000ff);

inline constexpr const char* kPlainVertexShader = R"(attribute vec4 a_position; attribute vec2 a_uv; varying vec2 v_uv;
    void main() { gl_Position = a_position; v_uv = a_uv; })";

/// Its front shows the left half of a texture, and the other sides show the right half.
inline constexpr const char* kCube = R"(
v -10 -10 10
v 10 -10 10
v 10 10 10
v -10 10 10
v -10 -10 -10
v 10 -10 -10
v 10 10 -10
v -10 10 -10
vt 0.25 0.5
vt 0.75 0.5
f 1/1 2/1 3/1 4/1
f 6/2 5/2 8/2 7/2
f 2/2 6/2 7/2 3/2
f 5/2 1/2 4/2 8/2
f 4/2 3/2 7/2 8/2
f 5/2 6/2 2/2 1/2
)";

/// A red hand, 20 to the right of the shoulder. "lift" takes it above the shoulder in a second; "reach" to 30.
inline constexpr const char* kArm = R"({
    "bones": [{"name": "arm", "length": 16}, {"name": "wrist", "parent": "arm", "at": [16, 0]}],
    "parts": [{"name": "hand", "bone": "wrist", "image": "red.png", "at": [4, 0]}],
    "skins": {"glove": {"hand": "blue.png"}},
    "animations": {"lift": {"arm": {"rotation": [[0, 0], [1, -90]]}},
                   "reach": {"wrist": {"at": [[0, 16, 0], [1, 26, 0]]}}}})";

/// Puts a few files of one colour each on the search path, at one pixel per point:
/// - "tile.png" (8 x 16) and "plain.png" (10 x 10), and "stripes.png", which is red and blue;
/// - "sheet.plist", not loaded, with "gem.png" (20 x 30, trimmed) and "panel.png" (12 x 12);
/// - "letters.fnt", "texts.txt" ("hello" reads "Olá") and "sparks.plist";
/// - "plain.vsh" with "tint.fsh", whose uniforms are a vec4 and a float, "cube.obj" (20 wide) with "slide.json",
///   "arm.json" with "arm.atlas", and "cave.json".
inline void installSampleArt() {
    const std::string folder = scratchFolder() + "/";
    const auto write = [&folder](const char* name, const char* text) {
        ASSERT_TRUE(Files::write(folder + name, text));
    };
    const auto paint = [&folder](const char* name, PixelSize size, Color3B left, std::optional<Color3B> right = {}) {
        Image image(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                image.setPixel(x, y, withAlpha(x < size.width / 2 ? left : right.value_or(left)));
        }
        ASSERT_TRUE(image.savePng(folder + name));
    };
    setContentScale(1);
    Files::instance().setSearchPaths({folder});

    paint("tile.png", {8, 16}, kTileColor);
    paint("plain.png", {10, 10}, kPlainColor);
    paint("stripes.png", {16, 8}, kTileColor, kSheetColor);
    paint("sheet.png", {32, 32}, kSheetColor);
    write("sheet.plist", R"(<plist><dict><key>image</key><string>sheet.png</string><key>frames</key><dict>
        <key>gem.png</key><dict><key>rect</key><string>2 2 10 10</string>
            <key>size</key><string>20 30</string><key>offset</key><string>5 10</string></dict>
        <key>panel.png</key><dict><key>rect</key><string>16 16 12 12</string></dict></dict></dict></plist>)");
    write("letters.fnt",
          "common lineHeight=10 base=10\npage id=0 file=\"plain.png\"\n"
          "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10\n");
    write("texts.txt", "hello<=>Olá\n");
    write("sparks.plist", R"(<plist><dict><key>image</key><string>tile.png</string>
        <key>count</key><integer>4</integer><key>duration</key><real>-1</real><key>rate</key><real>600</real>
        <key>life</key><real>9</real><key>startSize</key><real>8</real><key>endSize</key><real>8</real></dict></plist>)");

    write("plain.vsh", kPlainVertexShader);
    write("tint.fsh", R"(precision mediump float; uniform vec4 u_tint; uniform float u_green;
        void main() { gl_FragColor = u_tint + vec4(0, u_green, 0, 0); })");
    write("cube.obj", kCube);
    write("slide.json", R"({"at": [[0, 0, 0], [1, 40, 0]]})");
    write("arm.atlas", R"(<plist><dict><key>image</key><string>stripes.png</string><key>frames</key><dict>
        <key>red.png</key><dict><key>rect</key><string>2 2 4 4</string></dict>
        <key>blue.png</key><dict><key>rect</key><string>10 2 4 4</string></dict></dict></dict></plist>)");
    write("arm.json", kArm);
    write("cave.json", R"({"tile": [4, 4], "legend": {"R": "tile.png", "G": "plain.png"},
        "layers": [["R..", "RRR"], [".G", ".G"]]})");
}

}  // namespace quorrix::test
