#pragma once

#include <memory>

namespace quorrix {

/// What the engine drives. All calls come on the frame thread.
class Application {
public:
    virtual ~Application() = default;

    /// Runs once the frame size is known. False gives up the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The window is closing, and the background follows. Frames that this steps are neither drawn nor heard.
    virtual void applicationWillTerminate() {}

    /// Null before the first `install`.
    static Application* getInstance();
    /// Takes the place of the application held so far, which is destroyed.
    static void install(std::unique_ptr<Application> application);
};

/// The library-load hook. The game defines it, and installs its application object there.
void onLibraryLoaded();

}  // namespace quorrix
