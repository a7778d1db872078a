#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "cloud/UserDocumentManager.h"
#include "data/JsonConverter.h"
#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "support/ScriptedHelper.h"
#include "support/ScriptedServer.h"

namespace quorrix::test {

using Lines = std::vector<std::string>;

inline constexpr char kOwnDocument[] = R"({"documentId":"7","token":"T","secret":"S","passport":"P"})";
inline constexpr char kBoundDocument[] =
    R"({"documentId":"7","token":"T","secret":"S","auths":[{"type":"weixin","uuid":"abc"}]})";
/// A reply that carries another identity, and the document that it makes.
inline constexpr char kOtherIdentity[] = R"({"ret":"","uid":9,"token":"T9","secret":"S9","passport":"P9"})";
inline constexpr char kOtherDocument[] = R"({"documentId":"9","token":"T9","secret":"S9","passport":"P9"})";
/// MD5 of "abc" and the password salt.
inline constexpr char kPasswordOfAbc[] = "6ef76092a76cbe5465d9df74e999adaa";

inline std::string refusal(std::string_view error) { return concat(R"({"ret":")", error, R"("})"); }

/// A configured manager between a scripted Java side and a scripted server. A signature shows the key that made it.
class CloudFixture : public testing::Test, public UserDocumentManagerDelegate {
protected:
    CloudFixture() {
        java.script("httpParametersEncode", [](const auto& call) { return OptionalText("<" + call.text(0) + ">"); });
        java.script("saveGame", [](const auto&) { return JavaResult(); });
        java.script("loadGameData", [](const auto&) { return JavaResult(); });
        java.save = "LOCAL";
        java.saveCounter = 5;
    }

    /// Starts over with this stored document, as after a launch.
    void configure(const std::string& document, int version = 1) {
        server.takeRequests();
        java.preferences["document_info_json"] = document;
        manager.setConfig("APP", "weixin", version, this);
        java.forgetCalls();
        outcomes.clear();
        Director::getInstance().getOverlay().removeAllChildren();
    }

    /// Notes each call in `outcomes` as the status and the reply.
    ResultCallback noted() {
        return [this](int status, Dictionary* reply) {
            outcomes.push_back(concat(status, " ", reply ? JsonConverter::strFrom(reply) : "null"));
        };
    }

    std::string storedDocument() { return java.preferences["document_info_json"]; }

    /// The calls that change the save or end the game, in order.
    Lines saveChanges() const {
        Lines changes;
        for (const auto& call : java.calls()) {
            const bool replaces = call.method == "saveGame" && !call.arguments.empty();
            if (replaces || call.method == "setCnt" || call.method == "loadGameData" || call.method == "exitGame") {
                changes.push_back(call.written);
            }
        }
        return changes;
    }

    /// The labels of the engine's message boxes, joined by "|".
    static std::string shownErrors(const Node& node = Director::getInstance().getOverlay()) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString() + "|";
        std::string text;
        for (const auto& child : node.getChildren()) text += shownErrors(*child);
        return text;
    }

    int parseGameLevelByGameData(const char* save) override { return leadingInt(save); }
    int parseGameGoldNumber(const char*) override { return -1; }

    ScriptedHelper java;
    ScriptedServer server;
    UserDocumentManager& manager = *UserDocumentManager::getInstance();
    Lines outcomes;
};

}  // namespace quorrix::test
