/*
 * Draws small sprites with shaders of their own and reads the pixels back to see which program and
 * uniform values were used. A uniform is addressed by an attribute from the UniformFirst to
 * UniformLast range together with its number in the shader. The tests follow a value from the
 * draft through loading, animation and copying to the drawn colour. The last one needs no drawing
 * and checks how uniforms are numbered from the sources.
 */
#include "DraftParts.h"
#include "PlayerStage.h"
#include "SampleArt.h"
#include "engine/draw/shader/ProgramCache.h"
#include "engine/draw/shader/ShaderState.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "support/LogCapture.h"

namespace quorrix::JXANIM {
namespace {

using enum Attr;

class Shaders : public PlayerStage {
protected:
    Shaders() { test::installSampleArt(); }

    /// A green sprite around `place`.
    static SceneDraft::Item shaded(const std::string& fragmentFile, std::vector<SceneDraft::Field> fields = {},
                                   Vec2 place = {50, 50}) {
        fields.insert(
            fields.end(),
            {at(place), {SpriteImage, "plain.png"}, {VertexShader, "plain.vsh"}, {FragmentShader, fragmentFile}});
        return {enNodeType::Sprite, "face", fields};
    }

    // Wraps a colour expression in a complete shader. The file name is the same for each call, so
    // a draft must be loaded before the next call overwrites it.
    static std::string fragmentShader(std::string_view declarations, std::string_view color) {
        const std::string source = concat("precision mediump float; varying vec2 v_uv;", declarations,
                                          "void main() { gl_FragColor = ", color, "; }");
        EXPECT_TRUE(Files::write(test::scratchFolder() + "/test.fsh", source));
        return "test.fsh";
    }

    // Samples the middle of the picture, where shaded puts its sprite by default.
    static Color3B colorOf(Node& node) { return Picture::of(node, {100, 100}).at(50, 50).rgb(); }
};

TEST_F(Shaders, AUniformTakesAValueOfItsOwnTypeOnly) {
    // The colours tell whether a value arrived. An int of 7 gives 7 - 6 = 1 in blue. The last two
    // rows offer an int to a float and a colour to a vec3: both are ignored, the uniform stays 0,
    // and only the constant blue is left. In the sampler row the one left unset shows the sprite's
    // own green, which adds to red as yellow.
    const struct {
        const char* declaration;
        const char* color;
        SceneDraft::Payload value;
        Color3B expected;
    } cases[] = {
        {"uniform float u;", "vec4(u, 0, 0, 1)", 1.f, kRed},
        {"uniform int u;", "vec4(0, 0, u - 6, 1)", 7, kBlue},
        {"uniform vec2 u;", "vec4(0, u, 1)", Vec2{0, 1}, kBlue},
        {"uniform vec3 u;", "vec4(u, 1)", Vec3{1, 0, 0}, kRed},
        {"uniform vec4 u;", "u", Vec4{0, 0, 1, 1}, kBlue},
        {"uniform sampler2D u, own;", "texture2D(u, v_uv) + texture2D(own, v_uv)", "tile.png", rgb(0xffff00)},
        {"uniform float u;", "vec4(u, 0, 1, 1)", 1, kBlue},
        {"uniform vec3 u;", "vec4(u.xy, 1, 1)", kWhite, kBlue},
    };
    for (const auto& [declaration, color, value, expected] : cases) {
        const SceneDraft draft{.nodes = {shaded(fragmentShader(declaration, color), {{UniformLast, value, 0}})}};
        EXPECT_EQ(colorOf(*draft.load()), expected) << declaration;
    }

    const auto player = SceneDraft{.nodes = {shaded(fragmentShader("uniform mat4 u;", "u[1] + u[2] + u[3]"))}}.load();
    // Sets the matrix on the shader directly. The last three columns of the identity add up to (0,
    // 1, 1, 1), which is cyan.
    JXAUtils::setUniformByJXAValue(*player->getNodeByName("face")->getShader(), 0, JXAMat4(Mat4{1}));
    EXPECT_EQ(colorOf(*player), rgb(0x00ffff));
}

TEST_F(Shaders, KeysAnimateAUniformInBothFormsAndInACopy) {
    const SceneDraft draft{
        .nodes = {shaded("tint.fsh", {{UniformFirst, Vec4{1, 0, 0, 1}, 0}, {UniformFirst + 1, 0.f, 1}})},
        .animations = {{"glow", 20, {{"face", UniformFirst + 1, 0, 0.f}, {"face", UniformFirst + 1, 10, 1.f}}}}};
    JXACreator::getInstance()->addDataEntry("glow.json", draft.toJson());
    // The same scene from the draft's file, from JSON text and as a copy.
    const Ptr<JXAnimNode> players[] = {draft.load(), JXACreator::getInstance()->createAnimNode("glow.json"),
                                       draft.load()->copy()};
    for (JXAnimNode* player : players) {
        EXPECT_EQ(colorOf(*player), kRed);
        scene->addChild(player);
        player->playAnimation("glow");
        step(5);
        // Draws the scene between the steps, so that the redraw wanted below can only come from
        // the later change of the uniform.
        Picture::ofScene(0.1f);
        step(7);
        // Nothing but the uniform changes here, so the animation has to ask for a redraw itself or
        // the new colour would not show.
        EXPECT_TRUE(director.needsRedraw());
        EXPECT_EQ(colorOf(*player), rgb(0xffff00));
        player->removeFromParent();
    }
}

TEST_F(Shaders, ProgramsBelongToOnePlayerAndUniformsToOneNode) {
    // Both sprites use one shader file but set different uniforms, the first number 0 and the
    // second number 1. The number 99 belongs to no uniform and must do no harm.
    const SceneDraft draft{.nodes = {shaded("tint.fsh", {{UniformFirst, Vec4{1, 0, 0, 1}, 0}}, {20, 20}),
                                     shaded("tint.fsh", {{UniformFirst, 1.f, 1}, {UniformLast, 1.f, 99}})}};
    Ptr<JXAnimNode> first = draft.load();
    const Ptr<JXAnimNode> second = draft.load();
    // Four sprites in two players make two programs, so sprites of one player share theirs.
    EXPECT_EQ(ProgramCache::instance().size(), 2u);
    // The whole sprite of 10 x 10 is pure red, so the green set on its neighbour did not leak into
    // the shared program.
    EXPECT_EQ(Picture::of(*first, {100, 100}).count(kRed), 100);
    EXPECT_EQ(colorOf(*first), kGreen);

    first.reset();
    step(2);
    EXPECT_EQ(ProgramCache::instance().size(), 1u);
}

TEST_F(Shaders, OneThatCannotBeBuiltLeavesTheDefaultProgramAndSaysWhy) {
    for (const auto& [file, reason] :
         {std::pair{fragmentShader("", "nonsense"), "nonsense"}, {"absent.fsh", "missing"}}) {
        const test::LogCapture log;
        // The uniform is set although there is no program to take it; the sprite still draws in
        // its plain green.
        EXPECT_EQ(colorOf(*SceneDraft{.nodes = {shaded(file, {{UniformFirst, 1.f, 0}})}}.load()), kGreen);
        EXPECT_TRUE(log.contains(file) && log.contains(reason)) << log.text();
        // The first and last match are the same, so the failure is not reported twice.
        EXPECT_EQ(log.text().find("cannot build"), log.text().rfind("cannot build"));
    }
    EXPECT_EQ(ProgramCache::instance().size(), 0u);
}

TEST(Uniforms, AreNumberedAsTheyAreDeclared) {
    using enum UniformDeclaration::Type;
    const std::vector<UniformDeclaration> expected{{Float, "a"}, {Other, "b"}, {Float, "c"}, {Other, "d"}, {Int, "e"}};
    EXPECT_EQ(declaredUniforms("// uniform int x;\nuniform highp float a,b[2] , /*/ y, */ c; float uniformly;",
                               "uniform mat3 d; uniform highp float a; uniform bool e; /* uniform"),
              expected);
}

}  // namespace
}  // namespace quorrix::JXANIM
