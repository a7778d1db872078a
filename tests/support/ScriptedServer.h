#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/XHttpClient.h"

namespace quorrix::test {

/// Answers the cloud save's requests while it lives. Only the transfer step is replaced: the worker thread, the poll
/// and the parser are the real ones.
class ScriptedServer {
public:
    /// Replies under this path go, in order, to the requests that have none of their own.
    static constexpr char kAnyPath[] = "*";

    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    /// Queues the reply to the next request for this path. A request without one fails, as with no network.
    void reply(const std::string& path, std::string body, int httpCode = 200);
    /// Runs the scheduler until no request is under way, those that completions send included.
    void settle();
    /// Settles, and answers the requests since the last call as "path?body"; a URL outside the default endpoint is
    /// whole.
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace quorrix::test
