#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/draw/ContentScale.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "support/Paths.h"

namespace quorrix::test {

inline constexpr Color3B kTileColor = rgb(0xff0000);
inline constexpr Color3B kPlainColor = rgb(0x00ff00);
inline constexpr Color3B kSheetColor = rgb(0x0000ff);

/// Puts a few files of one colour each on the search path, at one pixel per point:
/// - "tile.png" (8 x 16) and "plain.png" (10 x 10);
/// - "sheet.plist", not loaded, with "gem.png" (20 x 30, trimmed) and "panel.png" (12 x 12);
/// - "letters.fnt", "texts.txt" ("hello" reads "Olá") and "sparks.plist".
inline void installSampleArt() {
    const std::string folder = scratchFolder() + "/";
    const auto write = [&folder](const char* name, const char* text) {
        ASSERT_TRUE(Files::write(folder + name, text));
    };
    const auto paint = [&folder](const char* name, PixelSize size, Color3B color) {
        Image image(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) image.setPixel(x, y, withAlpha(color));
        }
        ASSERT_TRUE(image.savePng(folder + name));
    };
    setContentScale(1);
    Files::instance().setSearchPaths({folder});

    paint("tile.png", {8, 16}, kTileColor);
    paint("plain.png", {10, 10}, kPlainColor);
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
}

}  // namespace quorrix::test
