/*
 * Runs another program as a filter between two temporary files. The input is written out in full
 * before the program starts, and the output is read after it has ended, so neither side can block
 * on a full pipe.
 */
#include "content/output/Filter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "content/source/Sources.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

bool run(std::vector<std::string>& command, int input, int output) {
    std::vector<char*> arguments;
    // The program takes plain pointers into these strings, so the command must stay unchanged
    // until it has been started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    // Takes effect in the child only; this process keeps its own standard input and output.
    posix_spawn_file_actions_adddup2(&redirections, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, output, STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&redirections);

    int status = 0;
    // Waiting also clears away the ended child. A status of 0 means that it exited with 0 and was
    // not stopped by a signal.
    return started && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::optional<std::string> runFilter(std::vector<std::string> command, std::string_view input) {
    using TemporaryFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    const TemporaryFile in(std::tmpfile(), std::fclose);
    const TemporaryFile out(std::tmpfile(), std::fclose);
    if (!in || !out || std::fwrite(input.data(), 1, input.size(), in.get()) != input.size()) return std::nullopt;
    // Flushes what is still buffered and goes back to the start; the child shares this position
    // and would otherwise begin at the end.
    std::rewind(in.get());
    if (!run(command, fileno(in.get()), fileno(out.get()))) return std::nullopt;
    // The temporary file has no name to open, so it is reached by its descriptor, which stays open
    // until the return.
    return readFile(concat("/dev/fd/", fileno(out.get())));
}

}  // namespace quorrix::content
