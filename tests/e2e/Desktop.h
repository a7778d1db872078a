#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Pixels.h"
#include "support/Process.h"

struct _XDisplay;

namespace quorrix::test {

/// Starts the real host as ./play does, with JNI checking on.
std::unique_ptr<Process> startHost(std::vector<std::string> environment);

/// An X server of its own with the game's window on it. Places are points of a 375 x 667 screen, from its top left.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// False if the window does not come up.
    [[nodiscard]] bool startGame();
    /// Presses the window's close button, and gives the game's exit code.
    std::optional<int> closeWindow();
    std::string gameOutput() const { return game_->output(); }
    void resizeWindow(PixelSize size);

    void click(Vec2 place);
    void drag(Vec2 from, Vec2 to);
    void pressKey(const std::string& key);

    /// Waits for a place to show the colour, and to show it still a moment later.
    [[nodiscard]] bool awaitColor(Vec2 place, Color3B color) const;
    Color3B colorAt(Vec2 place) const;

private:
    void xdotool(std::vector<std::string> words) const;
    void moveMouse(Vec2 place) const;
    unsigned long findWindow() const;
    PixelSize windowSize() const;
    Vec2 toPixel(Vec2 place) const;

    Process server_;
    std::string displayName_;
    _XDisplay* display_ = nullptr;
    std::unique_ptr<Process> game_;
    unsigned long window_ = 0;
};

}  // namespace quorrix::test
