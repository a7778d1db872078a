/*
 * Replaces the network under the HTTP client with queued replies. The installed step hands each
 * URL and body to the shared state, which notes the request and takes the next reply. Requests are
 * answered on a worker thread, so the queues and the record are used under the mutex.
 */
#include "support/ScriptedServer.h"

#include <deque>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

#include "BuildSettings.h"
#include "engine/nodes/Director.h"

namespace quorrix::test {

struct ScriptedServer::State {
    std::mutex mutex;
    std::map<std::string, std::deque<XHttpClient::Response>> replies;
    std::vector<std::string> requests;

    XHttpClient::Response answer(const std::string& url, const std::string& body) {
        const std::string_view endpoint = settings::kCloudUrl;
        const std::string path = url.starts_with(endpoint) ? url.substr(endpoint.size()) : url;
        const std::lock_guard lock(mutex);
        requests.push_back(path + "?" + body);
        // An empty queue of its own, never filled or used up, sends the request to the replies for
        // any path.
        auto& queue = replies[replies[path].empty() ? kAnyPath : path];
        // The default response stands for a failed transfer.
        if (queue.empty()) return {};
        XHttpClient::Response response = std::move(queue.front());
        queue.pop_front();
        return response;
    }
};

ScriptedServer::ScriptedServer() : state_(std::make_shared<State>()) {
    // Captures the state and not `this`, so a request still under way keeps it alive.
    XHttpClient::replaceTransferStep(
        [state = state_](const std::string& url, const std::string& body) { return state->answer(url, body); });
}

ScriptedServer::~ScriptedServer() { XHttpClient::replaceTransferStep(nullptr); }

void ScriptedServer::reply(const std::string& path, std::string body, int httpCode) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path].push_back({httpCode, std::move(body)});
}

void ScriptedServer::settle() {
    // This object and the installed step own the state; so does each request, through its copy of the step.
    constexpr long kOwnersAtRest = 2;
    while (state_.use_count() > kOwnersAtRest) {
        // Completions may send new requests, so the count is checked again after each step.
        Director::getInstance().getScheduler().step(0);
        std::this_thread::yield();
    }
}

std::vector<std::string> ScriptedServer::takeRequests() {
    settle();
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

}  // namespace quorrix::test
