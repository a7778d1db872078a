// Offers the input as an image, a sprite sheet, a particle file and a bitmap font.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/display/ParticleEmitter.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "support/Paths.h"

namespace quorrix {
namespace {

/// Returns where the input goes.
std::string setUp() {
    test::isolateProcess();
    log::setSink([](auto...) {});
    Image({8, 8}).savePng(test::scratchFolder() + "/page.png");
    return test::scratchFolder() + "/input";
}

void emitAndDraw(const ParticleRecipe& recipe) {
    const auto emitter = make<ParticleEmitter>(recipe, nullptr);
    emitter->update(0.25f);
    emitter->update(0.25f);
    Renderer renderer;
    renderer.begin({flatProjection({64, 64}), {0, 0, 64, 64}}, std::nullopt);
    emitter->visit(renderer, Mat4{1});
    renderer.end();
}

void offer(std::string_view input) {
    static const std::string path = setUp();
    std::ofstream(path, std::ios::binary) << input;

    Image::decode(input, path);
    SpriteSheets::instance().load(path);
    if (const auto recipe = ParticleRecipe::parse(input, path)) emitAndDraw(*recipe);
    if (const auto font = BitmapFont::read(path)) layOutText(U"00 1\n0", *font, {.fontSize = 8, .wrapWidth = 12});
    SpriteSheets::instance().clear();
    TextureCache::instance().clear();
}

}  // namespace
}  // namespace quorrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorrix::offer({reinterpret_cast<const char*>(data), size});
    return 0;
}
