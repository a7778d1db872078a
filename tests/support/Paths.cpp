/*
 * Names the folders that tests use and points the process at them; the scratch folder is made on
 * first use and lives until normal exit.
 */
#include "support/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/files/Files.h"

namespace quorrix::test {
namespace {

struct Scratch {
    std::string path = std::filesystem::temp_directory_path() / "quorrix-XXXXXX";
    // A forked child inherits this object, and only the process that made the folder may delete
    // it.
    pid_t owner = getpid();

    Scratch() {
        // mkdtemp() writes the real name over the six X's, in place.
        if (!mkdtemp(path.data())) std::abort();
    }
    ~Scratch() {
        std::error_code ignored;
        if (getpid() == owner) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::string sourceFolder() { return SOURCE_DIR; }
std::string buildFolder() { return BUILD_DIR; }
std::string contentFolder() { return buildFolder() + "/content"; }
std::string javaProgram() { return JAVA; }

std::string scratchFolder() {
    static const Scratch scratch;
    return scratch.path;
}

void isolateProcess() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", scratchFolder().c_str(), 1);
    Files::instance().setContentFolder(contentFolder());
    Files::instance().setWritableFolder(scratchFolder());
}

}  // namespace quorrix::test
