#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "data/JsonConverter.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "platform/AppState.h"
#include "support/ScriptedHelper.h"

namespace quorrix::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// An initialised bridge with a scripted Java side, and a clock that stands at 12:30:15 UTC on 15 June 2026.
class BridgeFixture : public testing::Test {
protected:
    BridgeFixture() {
        gInitialized = true;
        setenv("TZ", "UTC", 1);
        tzset();
        Clock::replace([this] { return now; });
        Files::instance().setSearchPaths({"data"});
    }
    ~BridgeFixture() override { Clock::replace(nullptr); }

    /// A callback of any shape that notes its arguments in `heard`, after its name.
    auto hearing(std::string name) {
        return [this, name](const auto&... arguments) { heard.push_back((name + ... + (" " + describe(arguments)))); };
    }

    ScriptedHelper java;
    double now = 1'781'526'615;
    std::vector<std::string> heard;

private:
    static std::string describe(int number) { return toText(number); }
    static std::string describe(const char* text) { return text ? text : "null"; }
    static std::string describe(const std::vector<std::string>& texts) { return testing::PrintToString(texts); }
    static std::string describe(const Ref* object) {
        return object ? JsonConverter::strFrom(dynamic_cast<const Dictionary*>(object)) : "null";
    }
};

}  // namespace quorrix::test
