#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorrix::test {

/// Another program, whose two output streams go to one file. It is killed if it outlives this object.
class Process {
public:
    /// An entry of `environment` is "NAME=value", or just "NAME" to leave that variable out.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number) const;
    /// The exit code, or 128 plus the signal that ended it; nothing if it is still running after a long wait.
    std::optional<int> wait();
    std::string output() const;

private:
    std::string outputFile_;
    pid_t id_ = 0;
};

/// Polls for something that another process does; false after a wait so long that only a fault explains it.
bool eventually(const std::function<bool()>& condition);

}  // namespace quorrix::test
