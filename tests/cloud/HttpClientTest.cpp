/*
 * Exercises the asynchronous HTTP client without a network. A request runs a replaceable transfer
 * step on a worker, and its completion is delivered while the director steps frames, so the tests
 * step by hand until the awaited result is there. The transfer step, the director and the default
 * thread attributes belong to the whole process, not to one client, so a change to them reaches
 * beyond the object under test.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "cloud/XHttpClient.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

// Has no time limit: a completion that doesn't come makes the test hang.
void stepUntil(const std::function<bool()>& condition) {
    while (!condition()) Director::getInstance().step(0);
    // One more frame gives a surplus completion the chance to show itself.
    Director::getInstance().step(0);
}

TEST(HttpClient, SendsNothingAndCompletesOnceOnTheFrameThread) {
    auto client = make<XHttpClient>();
    client->setTag(4);
    int completions = 0;
    const auto completion = [&, frameThread = std::this_thread::get_id()](int tag, XHttpClient* done) {
        EXPECT_EQ(std::this_thread::get_id(), frameThread);
        EXPECT_EQ(tag, 4);
        EXPECT_EQ(done->getResponseCode(), 0);
        EXPECT_FALSE(done->getResponseData());
        ++completions;
    };
    // The second round proves that a client can be used again after its completion.
    for (const int expected : {1, 2}) {
        EXPECT_TRUE(client->postRequestAsync("url", "body", completion));
        // Refused while the first request is pending, and its completion must not run either.
        EXPECT_FALSE(client->postRequestAsync("url", "body", [](int, XHttpClient*) { ADD_FAILURE(); }));
        stepUntil([&] { return completions >= expected; });
        EXPECT_EQ(completions, expected);
    }
}

TEST(HttpClient, ClientsThatNobodyHoldsLiveUntilTheirOwnRepliesHaveCome) {
    XHttpClient::replaceTransferStep([](const std::string& url, const std::string& body) {
        return XHttpClient::Response{200, url + body};
    });
    std::vector<Weak<XHttpClient>> clients;
    size_t completions = 0;
    for (int i = 0; i < 100; ++i) {
        auto client = make<XHttpClient>();
        clients.emplace_back(client);
        // The request itself has to keep the client alive, as the test holds only a weak pointer
        // after this pass. The number in the body ties each reply to its client, in whatever order
        // they come.
        client->postRequestAsync("url", toText(i), [&, i](int, XHttpClient* done) {
            EXPECT_EQ(done->getResponseData(), concat("url", i));
            ++completions;
        });
    }
    stepUntil([&] { return completions == clients.size(); });
    for (const auto& client : clients) EXPECT_FALSE(client);
}

TEST(HttpClient, AWorkerMayOutliveItsClient) {
    auto gate = std::make_shared<std::promise<void>>();
    // Expires when the last copy of the transfer step below is gone, which is how the test sees
    // the worker end.
    const std::weak_ptr<void> workerAlive = gate;
    std::promise<void>& open = *gate;
    XHttpClient::replaceTransferStep([gate, opened = gate->get_future().share()](const auto& url, const auto&) {
        opened.wait();
        return XHttpClient::Response{200, url};
    });
    make<XHttpClient>()->postRequestAsync("url", "body", [](int, XHttpClient*) { ADD_FAILURE(); });
    // Leaves the worker with its own copy of the step.
    XHttpClient::replaceTransferStep(nullptr);
    // Discards the pending completion, so its failure must not fire.
    Director::getInstance().reset();
    // Must come before the reset of `gate`, because `open` refers to the promise inside it.
    open.set_value();
    gate.reset();
    stepUntil([&] { return workerAlive.expired(); });
}

TEST(HttpClientDeathTest, ExitWithRequestsInFlightIsClean) {
    const auto exitEarly = [] {
        for (int i = 0; i < 50; ++i) make<XHttpClient>()->postRequestAsync("url", "body", nullptr);
        std::exit(0);
    };
    // The pattern also demands that nothing is written to the error output.
    EXPECT_EXIT(exitEarly(), testing::ExitedWithCode(0), "^$");
}

TEST(HttpClient, AThreadThatCannotStartCompletesAsFailed) {
    pthread_attr_t impossible;
    pthread_attr_init(&impossible);
    // A stack of 2^50 bytes can't be mapped, so starting a thread with the default attributes
    // fails.
    pthread_attr_setstacksize(&impossible, size_t{1} << 50);
    ASSERT_EQ(pthread_setattr_default_np(&impossible), 0);
    XHttpClient::replaceTransferStep([](const auto&, const auto&) { return XHttpClient::Response{200, "{}"}; });

    const LogCapture log;
    // Empty until the completion runs, which keeps "not called yet" apart from the expected 0. The
    // step would have answered 200.
    std::optional<int64_t> code;
    make<XHttpClient>()->postRequestAsync("url", "", [&](int, XHttpClient* done) { code = done->getResponseCode(); });
    stepUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, 0);
}

TEST(HttpClient, MeasuresLocalFiles) {
    const std::string path = scratchFolder() + "/ten";
    // A file that doesn't exist measures 0.
    EXPECT_EQ(XHttpClient::getLocalFileLength(path), 0);
    ASSERT_TRUE(Files::write(path, "0123456789"));
    EXPECT_EQ(XHttpClient::getLocalFileLength(path), 10);
}

}  // namespace
}  // namespace quorrix::test
