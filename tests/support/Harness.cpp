/*
 * Runs the game inside the test process on a replaced clock, a replaced log sink and a scripted
 * Java side. A launch seeds the random numbers and starts the application; handing over a save and
 * stepping frames then brings up the menu. The clock, sink and game singletons belong to the whole
 * process, so two harnesses must not overlap. A restart quits and launches again within the same
 * harness.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "cloud/XHttpClient.h"
#include "data/GVSound.h"
#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/nodes/Director.h"
#include "platform/AppState.h"
#include "scene/core/JXACreator.h"
#include "ui/layer/DialogManager.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

constexpr double kStartTime = 1781524800;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr float kPixelsPerPoint = 2;

// Rounds because the float division can land just below a whole number, where truncation would
// lose a frame.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / Harness::kStep)); }

}  // namespace

Harness::Harness(const Save& save, Device device) : Harness(BeforeHandOver{}, std::move(device)) {
    runToMenu(save.json());
}

Harness::Harness(BeforeHandOver, Device device)
    : device_(std::move(device)), java_(std::make_unique<ScriptedHelper>()), now_(kStartTime) {
    // Sink and clock go in before the launch, so that its log lines are checked and its time comes
    // from `now_`. Both capture `this` and must be taken out before the harness is gone.
    previousSink_ = log::setSink(
        [this](log::Priority priority, std::string_view, std::string_view line) { onLogLine(priority, line); });
    Clock::replace([this] { return now_; });
    java_->languageCode = device_.language;
    java_->languagePath = device_.language;
    java_->videoPrepared = device_.videoReady;
    java_->hasBanner = device_.banner;
    onLibraryLoaded();
    launch();
}

Harness::~Harness() {
    // Quitting still steps the director and may log, so it comes before the clock and sink are
    // taken out.
    quit();
    Clock::replace(nullptr);
    log::setSink(std::move(previousSink_));
}

void Harness::launch() {
    Random::shared().seed(device_.seed);
    Director::getInstance().setFrameSize(device_.screen * kPixelsPerPoint);
    EXPECT_TRUE(Application::getInstance()->applicationDidFinishLaunching());
}

// Takes away what the end of the process would. The stores stay, and the next hand-over refills them.
void Harness::quit() {
    Director& director = Director::getInstance();
    director.getInput().cancelTouches();
    fingers_.clear();
    director.getOverlay().removeAllChildren();
    director.replaceScene(make<Scene>());
    // A restart arrives here from the background, so animation is switched on again. A step of no
    // length then runs on the empty scene before the data is cleared.
    director.startAnimation();
    director.step(0);
    DialogManager::getInstance()->clearAllNode();
    JXANIM::JXACreator::getInstance()->clearDataEntries();
    JXANIM::JXACreator::getInstance()->clearLocalizedStringByFile(nullptr);
    GVSound::stopMusic();
    gInitialized = false;
    gResolutionDir.reset();
}

void Harness::runToMenu(const std::string& saveText) {
    handOver(saveText);
    if (!waitUntil([this] { return page<MainWindow>() != nullptr; })) ADD_FAILURE() << "the menu never came up";
}

void Harness::handOver(const std::string& saveText) { java_->pushSave(saveText); }

void Harness::restart() {
    // Must come first: the next line reads the save that the Java side holds after it. The seed
    // stays the same.
    background();
    restart(Save::text(java_->save), device_.seed);
}

void Harness::restart(const Save& save, std::uint64_t seed) {
    quit();
    device_.seed = seed;
    launch();
    runToMenu(save.json());
}

void Harness::closeWindow() {
    Director::getInstance().getInput().cancelTouches();
    Application::getInstance()->applicationWillTerminate();
}

void Harness::background() { Application::getInstance()->applicationDidEnterBackground(); }

void Harness::foreground() { Application::getInstance()->applicationWillEnterForeground(); }

void Harness::skipDays(int days) { now_ += days * kSecondsPerDay; }

void Harness::step(int frames) {
    Director& director = Director::getInstance();
    for (int frame = 0; frame < frames; ++frame) {
        // Time moves even while the director is not animating. Waiting for the HTTP workers keeps
        // their results from depending on thread timing.
        now_ += kStep;
        XHttpClient::waitForWorkers();
        if (director.isAnimating()) director.step(kStep);
    }
}

void Harness::wait(float seconds) { step(framesIn(seconds)); }

bool Harness::waitUntil(const std::function<bool()>& condition, float seconds) {
    // No frame runs if the condition already holds. It is asked once more after the loop, so it
    // should have no side effects.
    for (int frames = framesIn(seconds); frames > 0 && !condition(); --frames) step();
    return condition();
}

Picture Harness::picture(const std::string& name) const {
    Picture taken = picture();
    taken.save(name);
    return taken;
}

void Harness::onLogLine(log::Priority priority, std::string_view line) {
    if (priority != log::Priority::Debug) log_.append(line).push_back('\n');
    if (line.starts_with(log::kMissingPrefix)) {
        // A line is allowed when it contains one of the names anywhere. Otherwise the failure is
        // recorded and the test runs on.
        const bool allowed = std::any_of(allowedMissing_.begin(), allowedMissing_.end(),
                                         [line](const auto& name) { return line.find(name) != line.npos; });
        if (!allowed) ADD_FAILURE() << "the built content is " << line;
    } else if (priority >= log::Priority::Warning) {
        std::cerr << line << '\n';
    }
}

}  // namespace quorrix::test
