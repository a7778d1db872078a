// The least application that the host can run.

#include "../FloorScene.h"
#include "engine/app/Application.h"
#include "engine/nodes/Director.h"

namespace quorrix {
namespace {

class FloorApplication : public Application {
    bool applicationDidFinishLaunching() override {
        Director::getInstance().runScene(bench::makeFloorScene());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace

void onLibraryLoaded() { Application::install(std::make_unique<FloorApplication>()); }

}  // namespace quorrix
