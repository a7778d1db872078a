/*
 * Opens the process's single SDL window with its OpenGL ES 2 context and hands out one shared
 * Surface for it. The order of calls matters: driver hints come before the video system starts,
 * and context attributes before the window is created. When a step fails, the shared pointer stays
 * null, so a later open tries again.
 */
#include "engine/draw/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"

namespace quorrix {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};
/// Leaves room for the title bar, and for a little of the desktop.
constexpr float kShareOfScreen = 0.9f;

// Set once, by a successful open, and never reset.
Surface* openSurface = nullptr;

bool startVideo(bool offscreen) {
    // Signals belong to the program that loaded us.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes the default hint below have no effect.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL would settle for a driver that shows nothing. The player's own choice still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    log::error("no display: ", SDL_GetError());
    return false;
}

// SDL applies these attributes to windows created afterwards. No depth buffer is asked for, as
// later triangles simply lie over earlier ones.
void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

PixelSize fitToScreen(PixelSize size) {
    SDL_Rect screen;
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return size;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    const float width = static_cast<float>(size.width);
    const float height = static_cast<float>(size.height);
    // Never above 1, so a window is not enlarged. For 900 by 1800 on a usable 2000 by 1000, the
    // height decides: 900 / 1800 = 0.5 gives 450 by 900.
    const float scale = std::min({1.0f, kShareOfScreen * static_cast<float>(screen.w) / width,
                                  kShareOfScreen * static_cast<float>(screen.h) / height});
    return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

SDL_Window* createWindow(const Surface::Options& options) {
    askForContext();
    const PixelSize size = fitToScreen(options.size);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Creating the context also makes it current. If that fails, the error is logged before the
    // window is destroyed, as a later SDL call could change the message.
    if (!window || !SDL_GL_CreateContext(window)) {
        log::error("no OpenGL ES 2: ", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return nullptr;
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
        SDL_GL_SetSwapInterval(1);
    }
    return window;
}

}  // namespace

Surface* Surface::open(const Options& options) {
    // An open surface is returned as it is, whatever the options say.
    if (openSurface || !startVideo(options.offscreen)) return openSurface;
    if (SDL_Window* window = createWindow(options)) {
        static Surface surface(window);
        openSurface = &surface;
    }
    return openSurface;
}

Surface* Surface::current() { return openSurface; }

// If this runs first, its 1 by 1 surface is the one that every later open returns, so a program
// that wants a window must open it beforehand.
Surface* Surface::require() { return open({.size = {1, 1}, .offscreen = true}); }

PixelSize Surface::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

PixelSize Surface::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

void Surface::present() { SDL_GL_SwapWindow(window_); }

}  // namespace quorrix
