/*
 * Runs the real game on a private Xvfb server and acts as its user. The constructor starts the
 * server and connects to it, startGame launches the host and polls until its window is visible,
 * and the input methods then drive that window through xdotool. Places are given in points of
 * kScreen, which toPixel maps to the window's current size for both input and colour reading.
 * startGame has to succeed before the other window methods are used, and may be called again after
 * closeWindow.
 */
#include "e2e/Desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "engine/base/Text.h"
#include "support/Paths.h"
#include "support/Picture.h"

// Last, since its macros take many plain words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quorrix::test {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 kScreen{375, 667};
/// Longer than a dialog's slide or a move's animation.
constexpr auto kMoment = 700ms;

/// The number that the server prints on a line of its own when it is ready, or the empty text.
std::string displayNumberIn(const std::string& output) {
    // Without the final line break the number may still be incomplete, such as the 1 of 12.
    if (!output.ends_with('\n')) return "";
    const std::string lines = output.substr(0, output.size() - 1);
    // With a single line rfind gives npos, and adding 1 wraps it to 0, so the whole line is taken.
    const std::string last = lines.substr(lines.rfind('\n') + 1);
    // A message in the last line is no number and counts as not ready yet.
    return parseInt(last) ? last : "";
}

}  // namespace

std::unique_ptr<Process> startHost(std::vector<std::string> environment) {
    // These go in front of the caller's entries, so that a DISPLAY=:5 from the caller comes after
    // the bare DISPLAY.
    environment.insert(environment.begin(), {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL=C.UTF-8"});
#ifdef SANITIZER_RUNTIME
    // The virtual machine handles its own faults, and keeps its memory to the end.
    environment.insert(environment.end(),
                       {"LD_PRELOAD=" SANITIZER_RUNTIME, "ASAN_OPTIONS=handle_segv=0:detect_leaks=0"});
#endif
    // Java reads further options from the file named after the @. With -Xcheck:jni it prints its
    // complaints about JNI use into the output, where tests can look for them.
    return std::make_unique<Process>(std::vector<std::string>{javaProgram(), "@" + sourceFolder() + "/host/jvm.options",
                                                              "-Xcheck:jni", "-jar", buildFolder() + "/quorrix.jar"},
                                     environment);
}

// With -displayfd the server picks a free display number and writes it to descriptor 1, its
// standard output, so servers running side by side do not collide.
Desktop::Desktop() : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "900x1100x24", "-nolisten", "tcp"}) {
    EXPECT_TRUE(eventually([this] { return !displayNumberIn(server_.output()).empty(); })) << server_.output();
    displayName_ = ":" + displayNumberIn(server_.output());
    display_ = XOpenDisplay(displayName_.c_str());
    // A window may go away between two requests.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// The order matters: Xlib ends the whole process by default when it finds its connection broken,
// so the display is closed while the server still runs.
Desktop::~Desktop() {
    game_.reset();
    if (display_) XCloseDisplay(display_);
    server_.signal(SIGTERM);
    server_.wait();
}

bool Desktop::startGame() {
    game_ = startHost({"DISPLAY=" + displayName_});
    // Each poll overwrites window_, so after a restart the identifier of the earlier window is not
    // kept. Without a display nothing is polled.
    return display_ && eventually([this] { return (window_ = findWindow()) != 0; });
}

// Looks through the direct children of the root window, as no window manager runs here to wrap the
// game's window in a frame. Gives 0 if none has the title and is visible.
unsigned long Desktop::findWindow() const {
    Window root, parent, *children = nullptr, found = 0;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    for (const Window child : std::span(children, count)) {
        XTextProperty title{};
        XWindowAttributes attributes{};
        if (!XGetWMName(display_, child, &title)) continue;
        // If the window has vanished since the query, attributes stays zeroed, which does not
        // equal IsViewable.
        XGetWindowAttributes(display_, child, &attributes);
        const std::string_view text(reinterpret_cast<char*>(title.value), title.nitems);
        if (text == "Quorrix" && attributes.map_state == IsViewable) found = child;
        XFree(title.value);
    }
    XFree(children);
    return found;
}

// Sends the message a window manager would send for the close button, so the game can shut down in
// its own way.
std::optional<int> Desktop::closeWindow() {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window_,
                     .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window_, False, NoEventMask, &event);
    // Waiting for the process does not touch the connection, so without the flush the event could
    // stay in Xlib's buffer and the game would never end.
    XFlush(display_);
    return game_->wait();
}

void Desktop::resizeWindow(PixelSize size) {
    XMoveResizeWindow(display_, window_, 0, 0, size.width, size.height);
    XSync(display_, False);
}

// Waits for the tool to finish, which keeps successive inputs in order.
void Desktop::xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    Process tool(words, {"DISPLAY=" + displayName_});
    EXPECT_EQ(tool.wait(), 0) << tool.output();
}

void Desktop::moveMouse(Vec2 place) const {
    const Vec2 pixel = toPixel(place);
    xdotool({"mousemove", "--window", toText(window_), toText(int(pixel.x)), toText(int(pixel.y))});
}

void Desktop::click(Vec2 place) { drag(place, place); }

// The stop halfway gives the game a motion between the two ends. A click is the same with both
// ends equal.
void Desktop::drag(Vec2 from, Vec2 to) {
    moveMouse(from);
    xdotool({"mousedown", "1"});
    moveMouse((from + to) / 2.f);
    moveMouse(to);
    xdotool({"mouseup", "1"});
}

// No window manager hands out the keyboard focus, so it is set here, and the pause lets the game
// notice it before the key arrives.
void Desktop::pressKey(const std::string& key) {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(kMoment);
    xdotool({"key", key});
}

PixelSize Desktop::windowSize() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    return {attributes.width, attributes.height};
}

// Scales the screen to fit and centres it. In an 800 x 667 window the scale is min(2.13, 1) = 1,
// so (150, 375) lands on (362.5, 375).
Vec2 Desktop::toPixel(Vec2 place) const {
    const Vec2 window(windowSize().width, windowSize().height);
    const float scale = std::min(window.x / kScreen.x, window.y / kScreen.y);
    return window / 2.f + (place - kScreen / 2.f) * scale;
}

Color3B Desktop::colorAt(Vec2 place) const {
    const Vec2 pixel = toPixel(place);
    XImage* image = XGetImage(display_, window_, int(pixel.x), int(pixel.y), 1, 1, AllPlanes, ZPixmap);
    // Black also stands for a failed read, so waiting for black would not prove that anything was
    // drawn.
    if (!image) return kBlack;
    const Color3B color = rgb(uint32_t(XGetPixel(image, 0, 0)));
    XDestroyImage(image);
    return color;
}

bool Desktop::awaitColor(Vec2 place, Color3B color) const {
    const auto shows = [&] { return isNear(withAlpha(colorAt(place)), color, 12); };
    // The comma runs the sleep between two looks, so a colour that passes by during an animation
    // is not accepted.
    return eventually([&] { return shows() && (std::this_thread::sleep_for(kMoment), shows()); });
}

}  // namespace quorrix::test
