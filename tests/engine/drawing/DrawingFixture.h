/*
 * Turns rows of letters into images, textures and sprites, and turns drawn pictures back into
 * letters, so that a failed comparison can be read as a picture. Tests put nodes into the
 * fixture's scene, and expectScene draws that scene at the size of the expected rows and compares
 * both sides as text. The director is a shared instance, so the fixture resets it before running
 * its own scene.
 */
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/display/ColorLayer.h"
#include "engine/display/Sprite.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "support/Paths.h"
#include "support/Picture.h"

namespace quorrix::test {

using Rows = std::initializer_list<std::string_view>;

inline constexpr Color3B kRed = rgb(0xff0000);
inline constexpr Color3B kGreen = rgb(0x00ff00);
inline constexpr Color3B kBlue = rgb(0x0000ff);

/// Pictures are written in text, a letter to a pixel, rows from the top. A dot is black, or transparent in an image.
inline const std::map<char, Color3B> kPalette{{'R', kRed},   {'G', kGreen},        {'B', kBlue},
                                              {'W', kWhite}, {'Y', rgb(0xffff00)}, {'.', kBlack}};

// The first row sets the width, so there must be at least one row and none may be shorter than the
// first. A letter outside the palette makes at throw.
inline Image imageOf(Rows rows) {
    Image image({static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size())});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char letter = rows.begin()[y][x];
            image.setPixel(x, y, withAlpha(kPalette.at(letter), letter == '.' ? 0 : 255));
        }
    }
    return image;
}

// Each row starts with a line feed, so a printed difference lines up. A colour near nothing in the
// palette stays a question mark.
inline std::string textOf(const Image& image) {
    std::string text;
    for (int y = 0; y < image.height(); ++y) {
        text += '\n';
        for (int x = 0; x < image.width(); ++x) {
            text += '?';
            for (const auto& [letter, color] : kPalette) {
                if (isNear(image.pixel(x, y), color)) text.back() = letter;
            }
        }
    }
    return text;
}

inline Ptr<Texture> textureOf(Rows rows) {
    auto texture = make<Texture>(imageOf(rows));
    // Without blending between neighbours, enlarged pixels keep colours that textOf can name.
    texture->setFilter(Texture::Filter::Nearest);
    return texture;
}

/// A sprite with its bottom left at the origin.
inline Ptr<Sprite> spriteOf(Texture* texture) {
    auto sprite = make<Sprite>(make<SpriteFrame>(texture));
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

inline Ptr<ColorLayer> box(const Rect& rect, Color3B color, std::uint8_t alpha = 255) {
    auto layer = make<ColorLayer>(withAlpha(color, alpha), rect.size);
    // Relies on a layer being placed by its bottom left corner: {2, 0, 1, 1} covers column 2 of
    // the bottom row.
    layer->setPosition(rect.origin);
    return layer;
}

MATCHER_P(LooksLike, color, "") { return isNear(arg, color); }

/// A running scene at one pixel to the point, and a folder of files on the search path.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        // The scene is a member with an initialiser, so it already exists here.
        director.reset();
        director.runScene(scene);
        Files::instance().setSearchPaths({scratchFolder()});
    }

    template <class T>
    Ptr<T> add(Ptr<T> node) {
        // Handing the node back lets a test create, add and configure it in one expression.
        scene->addChild(node);
        return node;
    }

    void expectScene(Rows rows) {
        const Image expected = imageOf(rows);
        const Picture picture = Picture::of(*scene, {float(expected.width()), float(expected.height())});
        EXPECT_EQ(textOf(picture.image()), textOf(expected));
        // Kept so that a test can check the cost of the picture it has just compared.
        drawCalls = picture.drawCalls();
    }

    static std::string pathOf(const std::string& name) { return scratchFolder() + "/" + name; }
    static void writeFile(const std::string& name, std::string_view bytes) {
        // A fatal assertion leaves this function but not its caller, so the test fails yet runs
        // on.
        ASSERT_TRUE(Files::write(pathOf(name), bytes));
    }

    Director& director = Director::getInstance();
    Ptr<Scene> scene = make<Scene>();
    int drawCalls = 0;
};

}  // namespace quorrix::test
