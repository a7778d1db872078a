// Runs a cloud flow against any replies. The first byte picks the flow and the answers to its prompts; each line of the
// rest is the server's next reply. Every flow must come to an end, and only a reply with a save may replace the save.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cloud/UserDocumentManager.h"
#include "engine/nodes/Director.h"
#include "platform/facade/DeviceEvents.h"
#include "platform/helper/TextPieces.h"
#include "support/Paths.h"
#include "support/ScriptedHelper.h"
#include "support/ScriptedServer.h"

namespace quorrix::test {
namespace {

using Manager = UserDocumentManager;

constexpr size_t kMostReplies = 8;

constexpr void (*kFlows[])(Manager&) = {
    [](Manager& manager) { manager.beginSyncWithServer(nullptr, "", true, true, false, -1, false); },
    [](Manager& manager) { manager.beginSyncWithServer(nullptr, "abc", false, true, false, -1, false); },
    [](Manager& manager) { manager.bindSNSId("abc", "name", nullptr, ""); },
    [](Manager& manager) { manager.restoreDocument(nullptr); },
    [](Manager& manager) { manager.resetDocument(nullptr); },
    [](Manager&) {
        SNSFunction_onPhoneUpdateLocation(1, 2);
        SNSFunction_onPhoneShaked();
    },
};

void run(uint8_t choice, const std::string& text) {
    ScriptedHelper java;
    ScriptedServer server;
    std::vector<std::string> replies = split(text, '\n');
    replies.resize(std::min(replies.size(), kMostReplies));
    for (const std::string& reply : replies) server.reply(ScriptedServer::kAnyPath, reply);

    Manager& manager = *Manager::getInstance();
    java.preferences["document_info_json"] = choice & 0x80 ? "" : R"({"documentId":"7","token":"T"})";
    manager.setConfig("app", "weixin", 1, nullptr);
    kFlows[(choice & 0x0f) % std::size(kFlows)](manager);
    server.settle();
    for (int answered = 0; answered < java.count("showAlert"); ++answered) {
        java.answerAlert((choice >> (4 + answered % 3)) & 1, "serial");
        server.settle();
    }

    const bool quit = java.count("exitGame") > 0;
    if (manager.isBinding() || (manager.isSyncing() && !quit)) std::abort();
    if (java.count("loadGameData") > 0 && text.find("val") == text.npos && text.find('\\') == text.npos) std::abort();
    manager.syncFinished(kStatusOk, nullptr, nullptr);
    Director::getInstance().reset();
}

}  // namespace
}  // namespace quorrix::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool isolated = (quorrix::test::isolateProcess(), true);
    if (size > 0) quorrix::test::run(data[0], std::string(data + 1, data + size));
    quorrix::ReleasePool::drain();
    return 0;
}
