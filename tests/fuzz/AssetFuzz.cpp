// Offers the input as an image, a sprite sheet, a particle file, a bitmap font, a shader, a model, a 3D
// animation, a skeleton, its atlas, a tile map and a scene-builder file.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/builder/BuilderReader.h"
#include "engine/display/ParticleEmitter.h"
#include "engine/display/TileMap.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/draw/TextureCache.h"
#include "engine/draw/shader/Uniforms.h"
#include "engine/files/JsonFile.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/space/Sprite3D.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "scene/SampleArt.h"
#include "support/Paths.h"

namespace quorrix {
namespace {

/// Returns where the input goes.
std::string setUp() {
    test::isolateProcess();
    test::installSampleArt();
    log::setSink([](auto...) {});
    // Gives an input that names page.png a real picture to load.
    Image({8, 8}).savePng(test::scratchFolder() + "/page.png");
    return test::scratchFolder() + "/input";
}

void draw(Node& node) {
    Renderer renderer;
    renderer.begin({flatProjection({64, 64}), {0, 0, 64, 64}}, std::nullopt);
    node.visit(renderer, Mat4{1});
    renderer.end();
}

void emitAndDraw(const ParticleRecipe& recipe) {
    const auto emitter = make<ParticleEmitter>(recipe, nullptr);
    emitter->update(0.25f);
    // Particles born in the first update begin to move in this one.
    emitter->update(0.25f);
    draw(*emitter);
}

void poseAndDraw(const std::string& model, const std::string& animation) {
    // Called twice for an input, once with it as the model and once as the animation. The other
    // file is a sample.
    JsonFile keys("3D animation", animation);
    const auto sprite = make<Sprite3D>();
    sprite->initWithFile(model);
    sprite->setPose(KeyedPose::read(keys.top(), keys).at(0.5f));
    draw(*sprite);
}

void playAndDraw(const std::string& file, const std::string& atlas) {
    const std::optional<SkeletonData> data = SkeletonData::read(file, atlas);
    if (!data) return;
    const auto skeleton = make<Skeleton>(*data);
    skeleton->setBonesShown(true);
    // Needs at least one skin in the data, as the last entry of an empty map cannot be read.
    skeleton->setSkin(data->skins.rbegin()->first);
    for (const auto& [name, animation] : data->animations) skeleton->addAnimation(name, true);
    // Draws the pose at the start, a little later, and after a long step.
    for (const float dt : {0.f, 0.3f, 9.f}) {
        skeleton->update(dt);
        draw(*skeleton);
    }
}

void offer(std::string_view input) {
    // Static, so the setup runs once, with the first input, and later inputs reuse the path.
    static const std::string path = setUp();
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the readers below open it. Opening it also discards the previous input.
    std::ofstream(path, std::ios::binary) << input;

    // The result is ignored, since the aim is that no input brings the process down.
    Image::decode(input, path);
    SpriteSheets::instance().load(path);
    if (const auto recipe = ParticleRecipe::parse(input, path)) emitAndDraw(*recipe);
    // The text has a pair of equal digits, a blank and a line feed, and a wrap width, to reach
    // these parts of the layout.
    if (const auto font = BitmapFont::read(path)) layOutText(U"00 1\n0", *font, {.fontSize = 8, .wrapWidth = 12});
    declaredUniforms(input, input);
    const NodeLoaderLibrary loaders = NodeLoaderLibrary::withDefaultLoaders();
    if (const Ptr<Node> built = BuilderReader::readNodeGraphFromFile(loaders, path, nullptr)) draw(*built);
    // Input and sample swap roles in these four calls, so the input meets a partner from the
    // sample art on either side.
    poseAndDraw(path, "slide.json");
    poseAndDraw("cube.obj", path);
    playAndDraw(path, "arm.atlas");
    playAndDraw("arm.json", path);
    if (const auto map = TileMap::create(path)) draw(*map);
    // Inputs share one path, so whatever stayed cached under it would be used for the next input
    // in place of its own content.
    SpriteSheets::instance().clear();
    TextureCache::instance().clear();
}

}  // namespace
}  // namespace quorrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view copies nothing, so it is valid for the length of this call.
    quorrix::offer({reinterpret_cast<const char*>(data), size});
    return 0;
}
