/*
 * Checks content that comes from files of its own: 3D models, their keyed animations, skeletons
 * and tile maps. The good cases put a node on the stage, draw it and judge the result by pixel
 * counts, ink bounds and single colours. The last test feeds damaged text to the loaders directly
 * and checks the result and the log. The tests share a fixture that installs the sample art before
 * any of them runs.
 */
#include <algorithm>
#include <functional>

#include "DraftParts.h"
#include "PlayerStage.h"
#include "SampleArt.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/space/Animation3D.h"
#include "scene/actions/JXAActionData.h"
#include "scene/widgets/JXASprite3D.h"
#include "scene/widgets/containers/JXATileMapContainer.h"
#include "support/LogCapture.h"

namespace quorrix::JXANIM {
namespace {

using enum Attr;

class ContentFiles : public PlayerStage {
protected:
    ContentFiles() { test::installSampleArt(); }

    // Writes into the scratch folder but returns the bare name, which is what the loaders and
    // scenes are given.
    static std::string file(const std::string& name, std::string_view text) {
        EXPECT_TRUE(Files::write(test::scratchFolder() + "/" + name, text));
        return name;
    }
    Ptr<JXAnimNode> showModel(const std::string& model) {
        return show(
            {.nodes = {
                 {enNodeType::Sprite3D, "model", {at({50, 50}), {ModelFile, model}, {ModelTexture, "stripes.png"}}}}});
    }
    Picture picture() const { return Picture::of(*scene, {120, 100}); }
};

TEST_F(ContentFiles, AModelShowsTheFacesThatAreTurnedToTheEye) {
    Node* cube = showModel("cube.obj")->getNodeByName("model");
    // The front face alone is 20 by 20 pixels.
    EXPECT_EQ(picture().count(kRed), 400);
    // Mirroring reverses the winding of each face on screen. Unless the choice of front faces is
    // reversed with it, the cube would show its inside.
    cube->setScaleX(-1);
    EXPECT_EQ(picture().count(kRed), 400) << "a mirror image has the same front";
    cube->setScaleX(1);
    cube->setRotation3D({0, 45, 0});
    // Turned by 45 degrees, the cube is 20 times the root of 2 wide, about 28 pixels around x =
    // 50, and shows two faces that meet in the middle.
    EXPECT_EQ(picture().inkBounds(), Rect(36, 40, 28, 20));
    EXPECT_EQ(picture().at(43, 50).rgb(), kBlue);
    EXPECT_EQ(picture().at(57, 50).rgb(), kRed);
}

TEST_F(ContentFiles, NearFacesHideFarOnes) {
    // The small red triangle at z = 5 comes first and the large blue one at z = 0 second. Drawing
    // in file order would paint blue over red, so the centre proves that depth decides. The point
    // at y = 30 lies below the small triangle and shows the large one.
    showModel(file("two.obj",
                   "v -9 -9 5\nv 9 -9 5\nv 0 9 5\nv -30 -30 0\nv 30 -30 0\nv 0 30 0\nvt 0.25 0\nvt 0.75 0\n"
                   "f 1/1 2/1 3/1\nf 4/2 5/2 6/2\n"));
    EXPECT_EQ(picture().at(50, 50).rgb(), kRed);
    EXPECT_EQ(picture().at(50, 30).rgb(), kBlue);
}

TEST_F(ContentFiles, AnAnimationPosesAModelFromItsStartForItsLength) {
    Node* cube = showModel("cube.obj")->getNodeByName("model");
    // "end" acts as a length, so the action covers 0.25 to 0.75. That fits the pixels: the cube
    // starts 10 to the right of its place at x = 50 and stops 30 to the right.
    const auto description =
        JXAActionData::actionDataFromJsonStr(R"({"type":"animate3d","fname":"slide.json","start":0.25,"end":0.5})");
    cube->runAction(description->createAction());
    // The scene node is not a model, so this run checks that the action copes with such a target.
    scene->runAction(description->createAction());
    step();
    EXPECT_NEAR(picture().inkBounds().center().x, 60, 1);
    step(60);
    EXPECT_EQ(picture().inkBounds(), Rect(70, 40, 20, 20));
    // The pose moves what is drawn and leaves the node's own position alone.
    EXPECT_EQ(cube->getPosition(), Vec2(50, 50));
    EXPECT_EQ(loadAnimation3D("slide.json"), loadAnimation3D("slide.json"));
    EXPECT_EQ(actions::animate3D(nullptr, 0, 1), nullptr);
}

TEST_F(ContentFiles, AMapDrawsItsLayersInOrderAndIsBuiltOncePerFile) {
    const auto player = show({.nodes = {{enNodeType::TileMap, "map", {at({10, 10}), {TileMapFile, "cave.json"}}}}});
    const Picture cave = picture();
    std::string letters;
    // Samples the middle of each 4 by 4 tile, starting with the row of higher y. The map's corner
    // is at (10, 10), so the first middle in x is 12. A dot stands for a place with neither red
    // nor green.
    for (const float y : {16, 12}) {
        for (const float x : {12, 16, 20}) letters += cave.at(x, y).r ? 'R' : cave.at(x, y).g ? 'G' : '.';
    }
    EXPECT_EQ(letters, "RG.RGR");
    EXPECT_EQ(cave.inkBounds(), Rect(10, 10, 12, 8));
    EXPECT_EQ(cave.drawCalls(), 2);

    auto* container = player->getNodeByName<JXATileMapContainer>("map");
    // Holding the map keeps it alive, so the later comparison cannot be met by a new map at the
    // same address.
    const Ptr<TileMap> map = container->getContentObject();
    EXPECT_EQ(map->getContentSize(), (Size{12, 8}));
    EXPECT_EQ(readBack(container, TileMapFile)->stringValue(), "cave.json");
    container->setFile("cave.json");
    EXPECT_EQ(container->getContentObject(), map);
    const test::LogCapture log;
    // A file that cannot be loaded also takes away the map shown before, instead of leaving the
    // old one in place.
    container->setFile("absent.json");
    EXPECT_EQ(container->getChildrenCount(), 0);
    EXPECT_TRUE(log.contains("missing tile map"));
}

TEST_F(ContentFiles, ABadOneIsRefusedWithOneLineThatNamesItAndTheReason) {
    using Loader = std::function<bool(const std::string&)>;
    const Loader model = [](const auto& name) { return make<Sprite3D>()->initWithFile(name); };
    const Loader keys = [](const auto& name) { return loadAnimation3D(name) != nullptr; };
    // The atlas is a fixed name from outside the table, so only the skeleton text varies between
    // cases.
    const Loader skeleton = [](const auto& name) { return Skeleton::create(name, "arm.atlas") != nullptr; };
    const Loader map = [](const auto& name) { return TileMap::create(name) != nullptr; };
    // The face cases name point 2 of one, count back by -2 past the start, and ask for a texture
    // point in a file without any. The number 1e99 is valid JSON but too large for a float.
    const struct {
        const Loader& load;
        const char* text;
        const char* reason;
    } cases[] = {
        {model, "v 0 0 0\n", "no face"},
        {model, "v 0 0 0\nf 1 1 2\n", "does not exist"},
        {model, "v 0 0 0\nf 1 1 -2\n", "does not exist"},
        {model, "v 0 0 0\nf 1/1 1/1 1/1\n", "does not exist"},
        {keys, "[1", "not a JSON object"},
        {keys, R"({"at": [[1, 0, 0], [1, 0, 0]]})", "must rise"},
        {keys, R"({"at": [[]]})", "must rise"},
        {keys, R"({"at": [[0, 5]]})", "count of numbers"},
        {keys, R"({"scale": [[0, 1e99]]})", "a number"},
        {skeleton, "{}", "no bone"},
        {skeleton, R"({"bones": [{"name": "a", "parent": "a"}]})", "unknown bone 'a'"},
        {skeleton, R"({"bones": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {skeleton, R"({"bones": [{"name": "a"}], "parts": [{"bone": "a", "image": "x.png"}]})", "no frame 'x.png'"},
        {skeleton, R"({"bones": [{"name": "a"}], "skins": {"s": {"p": "red.png"}}})", "unknown part 'p'"},
        {skeleton, R"({"bones": [{"name": "a"}], "animations": {"go": {"b": {}}}})", "unknown bone 'b'"},
        {map, R"({"tile": [0, 4]})", "width and a height"},
        {map, R"({"tile": [4, 4], "layers": [["?"]]})", "legend has no '?'"},
        {map, R"({"tile": [4, 4], "layers": ["R"]})", "a list"},
    };
    // Each case overwrites the same file, so a loader that remembered an earlier refusal would
    // give the wrong reason.
    for (const auto& [load, text, reason] : cases) {
        // A new capture for each case keeps the line count below to that case alone.
        const test::LogCapture log;
        EXPECT_FALSE(load(file("bad.txt", text))) << text;
        EXPECT_TRUE(log.contains("bad.txt") && log.contains(reason)) << text << ": " << log.text();
        EXPECT_EQ(std::ranges::count(log.text(), '\n'), 1) << text;
    }
}

}  // namespace
}  // namespace quorrix::JXANIM
