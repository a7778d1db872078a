#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/OptionalText.h"
#include "engine/base/Ref.h"

namespace quorrix {

/// Posts one form at a time on a worker thread and reports back on the frame thread.
/// A client keeps itself alive until its completion has run.
class XHttpClient : public Ref {
public:
    struct Response {
        /// 0 when no exchange took place.
        std::int64_t code = 0;
        OptionalText data;
    };
    /// The exchange with the server, run on the worker thread.
    using TransferStep = std::function<Response(const std::string& url, const std::string& body)>;
    using Completion = std::function<void(int tag, XHttpClient* client)>;

    /// The built-in step, to which null goes back, sends nothing: every request ends without a reply.
    static void replaceTransferStep(TransferStep step);
    /// Blocks until every transfer has ended, so that a replay hears each reply in the same frame every time.
    static void waitForWorkers();

    /// False, leaving the running request as it is, unless the client is idle.
    bool postRequestAsync(std::string url, std::string body, Completion completion);
    std::int64_t getResponseCode() const { return response_.code; }
    const OptionalText& getResponseData() const { return response_.data; }
    void setTag(int tag) { tag_ = tag; }

    /// The poll of each frame while a request runs.
    void onUpdate(float dt);
    /// Calls the completion and changes nothing else.
    void onHttpCompleted(float dt);

    /// The blocking form; it sends nothing.
    static int postRequest(const std::string& /*url*/, const std::string& /*body*/) { return 1; }
    static int getDownloadFileLength(const std::string& /*url*/) { return 1; }
    /// 0 for a file that cannot be read.
    static std::int64_t getLocalFileLength(const std::string& path);

private:
    struct Transfer;

    static void runThreadPost(const std::shared_ptr<Transfer>& transfer);

    /// Null while idle.
    std::shared_ptr<Transfer> transfer_;
    Completion completion_;
    Response response_;
    int tag_ = 0;
};

}  // namespace quorrix
