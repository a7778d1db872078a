/*
 * Runs another program in a forked child and collects its output in a file of the scratch folder.
 * The constructor forks and returns without waiting; wait() polls through eventually() and forgets
 * the id once the child is reaped, so that later signals go nowhere. The destructor kills and
 * reaps a child that has not been waited for.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

using namespace std::chrono_literals;

constexpr int kSignalled = 128;
constexpr int kNotStarted = 127;

[[noreturn]] void become(std::vector<std::string> command, std::vector<std::string> environment, int output) {
    // The kernel kills the child if the parent dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Unlike `output` itself, the copies made by dup2() stay open across exec.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // The C library removes a variable that comes without a value.
    for (std::string& entry : environment) putenv(entry.data());
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    // Reached only if execvp() fails; _exit() skips the exit handlers and static destructors
    // inherited from the parent.
    _exit(kNotStarted);
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    static int started = 0;
    outputFile_ = concat(scratchFolder(), "/output-", ++started);
    const int output = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    id_ = fork();
    if (id_ == 0) become(command, environment, output);
    close(output);
}

Process::~Process() {
    signal(SIGKILL);
    wait();
}

void Process::signal(int number) const {
    if (id_ > 0) kill(id_, number);
}

std::optional<int> Process::wait() {
    int status = 0;
    if (id_ <= 0 || !eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return std::nullopt;
    id_ = 0;
    // A child ended by SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

std::string Process::output() const { return Files::instance().read(outputFile_).value_or(""); }

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace quorrix::test
