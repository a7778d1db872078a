#pragma once

#include <string>

#include "engine/draw/Pixels.h"

struct SDL_Window;

namespace quorrix {

/// The process's one window with its OpenGL ES 2.0 context. Once open it lasts until the process ends.
class Surface {
public:
    struct Options {
        std::string title;
        /// In window units. A window that is too large for the screen is shrunk, keeping its shape.
        PixelSize size{375, 667};
        /// Opens no window and needs no display.
        bool offscreen = false;
    };

    /// Opens the surface, or returns the one that is open; null, with one log line, without a display or GL.
    static Surface* open(const Options& options);
    /// Null while none is open.
    static Surface* current();
    /// The open surface or else a small offscreen one, for those who need only a GL context.
    static Surface* require();

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// The size of the picture.
    PixelSize pixelSize() const;
    /// The size in the units of mouse events, which is smaller than the picture on a dense screen.
    PixelSize windowSize() const;
    /// Shows what has been drawn.
    void present();

    SDL_Window* window() const { return window_; }

private:
    explicit Surface(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
};

}  // namespace quorrix
