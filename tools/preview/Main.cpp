/*
 * Renders one moment of a scene into a PNG file from the command line. parse turns the words into
 * a Request, and render loads the content, stages the scene, picks skin and animation, runs the
 * clock and draws a single frame. Failures travel back as text, which main prints and turns into
 * the exit code.
 */
#include <iostream>
#include <map>
#include <optional>
#include <span>

#include "content/Project.h"
#include "content/scenes/Scene.h"
#include "engine/base/Text.h"
#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "preview/Stage.h"

namespace quorrix::content {
namespace {

constexpr std::string_view kUsage =
    "usage: preview SCENE OUT.png [--animation NAME] [--time SECONDS | --frame N] [--skin NAME]\n"
    "               [--language en|pt|zh-Hans] [--size WIDTHxHEIGHT] [--zoom FACTOR]\n";
constexpr Color4B kBackdrop = withAlpha(rgb(0x0b0c18));
// In points; the picture's sides are this times kPixelsPerPoint.
constexpr float kLongestSide = 2048;

struct Request {
    std::string scene;
    std::string file;
    std::string animation;
    std::string skin;
    std::string language;
    Size window;
    float seconds;
    float zoom;
};

// Expects the words after the program's name: scene and file, then pairs of option and value,
// hence the even count. The map holds the defaults and doubles as the list of known options; if
// one is repeated, the last value wins.
std::optional<Request> parse(std::span<char*> words) {
    std::map<std::string, std::string> options{{"--animation", ""}, {"--skin", ""},       {"--time", "0"},
                                               {"--frame", "0"},    {"--language", "en"}, {"--size", "375x667"},
                                               {"--zoom", "1"}};
    if (words.size() < 2 || words.size() % 2 != 0) return std::nullopt;
    for (size_t i = 2; i < words.size(); i += 2) {
        if (!options.contains(words[i])) return std::nullopt;
        options[words[i]] = words[i + 1];
    }
    const std::string& size = options["--size"];
    // Without an x, both calls to substr return the whole text, so a size of 500 means 500 by 500.
    const auto width = parseFloat(size.substr(0, size.find('x')));
    const auto height = parseFloat(size.substr(size.find('x') + 1));
    const auto time = parseFloat(options["--time"]);
    const auto frame = parseFloat(options["--frame"]);
    const auto zoom = parseFloat(options["--zoom"]);
    // An empty optional compares as less than any number, so text that is not a number fails here,
    // and in the zoom check below.
    const auto isSide = [](std::optional<float> side) { return side >= 1.f && side <= kLongestSide; };
    if (!isSide(width) || !isSide(height) || !time || !frame || zoom <= 0.f) return std::nullopt;
    // Time and frame add up if both are given. The short zh is spelled out because the language
    // names a folder of the content.
    return Request{.scene = words[0],
                   .file = words[1],
                   .animation = options["--animation"],
                   .skin = options["--skin"],
                   .language = options["--language"] == "zh" ? "zh-Hans" : options["--language"],
                   .window = {*width, *height},
                   .seconds = *time + *frame / kFramesPerSecond,
                   .zoom = *zoom};
}

/// What went wrong, or the empty text.
std::string render(const Request& request) {
    if (!useBuiltContent(BUILT_CONTENT, request.language)) return "the content has not been built";
    // The file is looked up along the search paths that useBuiltContent has just set for this
    // language.
    if (!Files::instance().exists("localized.txt")) return "no such language";
    // Zooming shrinks the stage, not the picture: at zoom 2, a window of 375x667 gives a stage of
    // 187.5x333.5 points, spread over the same pixels.
    JXANIM::JXAnimNode* player = putOnStage(request.scene, request.window / request.zoom);
    if (!player) return "no such scene";
    if (!request.skin.empty() && !player->skinByName(request.skin)) return "no such skin";
    if (!request.animation.empty() && !player->animationByName(request.animation)) return "no such animation";
    player->useSkin(request.skin);
    player->playAnimation(request.animation.empty() ? kDefault : request.animation);
    // Comes after playAnimation, so that the requested time counts from the start of the
    // animation.
    runFor(request.seconds);

    const Size pixels = request.window * kPixelsPerPoint;
    RenderTarget target({int(pixels.width), int(pixels.height)});
    Renderer renderer;
    renderer.begin({flatProjection(Director::getInstance().getWinSize()), target.area(), &target}, kBackdrop);
    Director::getInstance().draw(renderer);
    renderer.end();
    if (!renderer.readPixels().savePng(request.file)) return "the picture cannot be written";
    std::cout << request.file << ": " << renderer.drawCalls() << " draw calls\n";
    return "";
}

}  // namespace
}  // namespace quorrix::content

// Exits with 2 if the words make no request, with 1 if rendering fails and with 0 once the picture
// is written.
int main(int count, char** arguments) {
    using namespace quorrix::content;
    const auto request = parse({arguments + 1, arguments + count});
    if (!request) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string failure = render(*request);
    if (!failure.empty()) std::cerr << request->scene << ": " << failure << '\n';
    return failure.empty() ? 0 : 1;
}
