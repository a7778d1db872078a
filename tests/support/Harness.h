#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameType.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "support/Picture.h"
#include "support/Save.h"
#include "support/ScriptedHelper.h"
#include "ui/layer/XBaseWindow.h"

namespace quorrix::test {

/// The phone that the game starts on.
struct Device {
    std::string language = "en";
    /// In points.
    Size screen{375, 667};
    std::uint64_t seed = 1;
    bool videoReady = false;
    bool banner = false;
};

/// The real game without a window, on a scripted Java side, with a seed and a fixed step:
///
///     Harness game(Save().gold(250).game(GameType::DragBlock, board));
///     game.open(GameType::DragBlock);
///     game.tap("pause");
///     game.tap("exit");
///
/// The test fails as soon as the code asks for a scene, frame, sound or text that the built content lacks.
/// Points are world points. A name is that of a scene node ("a.b" works too) on the open dialog, else on the top page.
class Harness {
public:
    static constexpr float kStep = 1.0f / 60;
    /// For a test of the launch itself: stops on the loading scene, before any save is handed over.
    struct BeforeHandOver {
        explicit BeforeHandOver() = default;
    };

    /// Launches, hands the save over and runs until the menu shows. The clock starts at noon on 15 June 2026.
    explicit Harness(const Save& save = {}, Device device = {});
    explicit Harness(BeforeHandOver, Device device = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    ScriptedHelper& java() { return *java_; }

    // The app's life

    void handOver(const std::string& saveText);
    /// Leaves as a player does, through the background, and starts again from the save that the Java side has then.
    void restart();
    /// Starts again with another save, and reseeds. Cheaper than a new process for the rows of a table.
    void restart(const Save& save, std::uint64_t seed = 1);
    /// What the game hears before the background when its window is closed; `restart` does the rest.
    void closeWindow();
    void background();
    void foreground();
    /// Moves the calendar; no frame runs.
    void skipDays(int days);

    // Time. The wall clock moves with the frames.

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds; false if it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Steps until no dialog is sliding in or out; no frame runs when none is.
    void settle();

    // Input. `tap`, `back` and `open` settle before and after; the others run only the frames they mention.

    /// Scrolls to the game's card and taps it.
    void open(GameType type);
    /// Presses and releases the middle of a visible node, then steps a frame.
    void tap(std::string_view name);
    void tap(const Node* node);
    void tap(Vec2 point);
    void back();
    /// Presses, moves in a straight line over `frames` frames, releases and steps one more.
    void drag(Vec2 from, Vec2 to, int frames = 4);
    void drag(std::string_view name, Vec2 to, int frames = 4);
    void press(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void release(int finger = 0);
    void cancel(int finger = 0);

    /// Ends the oldest rewarded video that is still playing: 0 watched, negative not.
    void finishVideo(int status) { java_->finishVideo(status); }

    // Looking

    /// The top page; null when it is no `Page`.
    template <class Page = XBaseWindow>
    Page* page() const {
        return dynamic_cast<Page*>(topPage());
    }
    /// The scene of the topmost open dialog, such as "dlg_game_pause.jxe"; empty when there is none.
    std::string dialog() const;
    /// Null when there is no such node. Of several, a visible one is preferred.
    Node* find(std::string_view name) const;
    bool shows(std::string_view name) const;
    /// The text of a label.
    std::string text(std::string_view name) const;
    /// Whether a sprite shows that sheet frame, such as "adbutton.png".
    bool showsFrame(std::string_view name, const std::string& frame) const;
    Vec2 centerOf(std::string_view name) const;
    static Vec2 centerOf(const Node* node);
    int gold() const;

    Picture picture() const { return Picture::ofScene(); }
    /// Writes pictures/<name>.png in the build folder.
    Picture picture(const std::string& name) const;

    /// Lets the test ask for content that is missing on purpose.
    void allowMissing(std::string name) { allowedMissing_.insert(std::move(name)); }
    /// Everything logged so far but debug lines; only warnings and errors are printed.
    const std::string& log() const { return log_; }

private:
    void launch();
    void quit();
    void runToMenu(const std::string& saveText);
    void onLogLine(log::Priority priority, std::string_view line);
    XBaseWindow* topPage() const;
    Node* require(std::string_view name) const;

    Device device_;
    std::unique_ptr<ScriptedHelper> java_;
    double now_;
    std::map<int, Vec2> fingers_;
    std::set<std::string, std::less<>> allowedMissing_;
    std::string log_;
    log::Sink previousSink_;
};

}  // namespace quorrix::test
