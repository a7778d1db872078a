#pragma once

#include <map>

#include "platform/Callbacks.h"

namespace quorrix {

/// One request that waits for the Java side. Its sender sets the callback that fits the answer it expects.
struct XReqInfo {
    IntCallback onInt;
    TwoTextsCallback onTwoTexts;
    CountAndListCallback onCountAndList;
    TextCallback onText;
};

/// The requests that the Java side answers by id, each at most once.
class XRequestCallbackManager {
public:
    /// The id sent when nobody waits for the answer.
    static constexpr int kNoRequest = -1;

    static XRequestCallbackManager& manager();

    /// Answers the request's id. Ids count up from 101 and are never reused.
    int addReqInfo(XReqInfo info);
    /// Takes the request out and hands it over; an unknown id gives one without callbacks.
    XReqInfo removeReqInfo(int id);

private:
    int lastId_ = 100;
    std::map<int, XReqInfo> pending_;
};

}  // namespace quorrix
