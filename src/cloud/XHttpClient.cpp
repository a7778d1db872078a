/*
 * Runs one blocking transfer at a time on a detached thread and brings its result back to the
 * frame thread. A request fills a transfer shared with its worker and schedules a poll; the worker
 * stores the response and raises a flag, and the poll that sees the flag takes the response, runs
 * the completion and makes the client idle again.
 */
#include "cloud/XHttpClient.h"

#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"

namespace quorrix {
namespace {

XHttpClient::TransferStep& transferStep() {
    static Immortal<XHttpClient::TransferStep> step;
    return *step;
}

constinit std::atomic<int> runningWorkers = 0;

}  // namespace

/// All that the worker sees. It owns this together with the client, whose count and completion belong to the frame
/// thread; so a worker that outlives the client, or the game, touches nothing that is gone.
struct XHttpClient::Transfer {
    std::string url;
    std::string body;
    TransferStep step;
    Response response;
    std::atomic<bool> done = false;
};

void XHttpClient::replaceTransferStep(TransferStep step) { transferStep() = std::move(step); }

bool XHttpClient::postRequestAsync(std::string url, std::string body, Completion completion) {
    if (transfer_) {
        log::debug("XHttpClient is loading ...");
        return false;
    }
    completion_ = std::move(completion);
    transfer_ = std::make_shared<Transfer>();
    transfer_->url = std::move(url);
    transfer_->body = std::move(body);
    transfer_->step = transferStep();
    Director::getInstance().getScheduler().schedule(this, "poll", 0,
                                                    [self = Ptr(this)](float dt) { self->onUpdate(dt); });
    // Counted before the thread exists, so that `waitForWorkers` cannot see zero while a worker is
    // still starting.
    ++runningWorkers;
    try {
        std::thread(runThreadPost, transfer_).detach();
    } catch (const std::system_error& error) {
        log::warning("cannot start a request's thread: ", error.what());
        // The response keeps its code 0, and the next poll completes the request as one without a
        // reply.
        transfer_->done = true;
        --runningWorkers;
    }
    return true;
}

void XHttpClient::runThreadPost(const std::shared_ptr<Transfer>& transfer) {
    if (transfer->step) transfer->response = transfer->step(transfer->url, transfer->body);
    // The release pairs with the acquire in `onUpdate`, so a poll that sees the flag also sees the
    // whole response.
    transfer->done.store(true, std::memory_order_release);
    --runningWorkers;
}

void XHttpClient::waitForWorkers() {
    while (runningWorkers > 0) std::this_thread::yield();
}

void XHttpClient::onUpdate(float dt) {
    if (!transfer_ || !transfer_->done.load(std::memory_order_acquire)) return;
    // Unscheduling can drop the last other reference to the client, which is still used
    // afterwards.
    const Ptr<XHttpClient> self = this;
    response_ = std::move(transfer_->response);
    onHttpCompleted(dt);
    Director::getInstance().getScheduler().unscheduleAll(this);
    // Cleared last, so a completion that posts again on this same client is refused.
    transfer_.reset();
}

void XHttpClient::onHttpCompleted(float /*dt*/) {
    if (completion_) completion_(tag_, this);
}

std::int64_t XHttpClient::getLocalFileLength(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : std::int64_t(size);
}

}  // namespace quorrix
