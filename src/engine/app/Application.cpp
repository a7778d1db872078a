/*
 * Holds the installed application in a function-local static, which is built on first use, so
 * `install` can already run during library load.
 */
#include "engine/app/Application.h"

#include "engine/base/Immortal.h"

namespace quorrix {
namespace {

std::unique_ptr<Application>& holder() {
    static Immortal<std::unique_ptr<Application>> application;
    return *application;
}

}  // namespace

Application* Application::getInstance() { return holder().get(); }

void Application::install(std::unique_ptr<Application> application) { holder() = std::move(application); }

}  // namespace quorrix
