#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "support/ScriptedHelper.h"

namespace quorrix::test {

/// Has the scripted Java side answer late, twice, out of order and unasked.
class WaywardJava {
public:
    WaywardJava(ScriptedHelper& java, Random& random);
    WaywardJava(const WaywardJava&) = delete;
    WaywardJava& operator=(const WaywardJava&) = delete;

    bool owesAnAnswer() const { return !open_.empty(); }
    /// Ends any one of the videos and shares that are under way, well or badly.
    void answerARequest();
    void answerAllRequests();
    /// Repeats an answer, or reports a purchase, an alert's button or a login that nobody may be waiting for.
    void speakUnasked();
    /// Lets videos and banners run out or come back.
    void changeAdverts();

private:
    void answer(int request);

    ScriptedHelper& java_;
    Random& random_;
    std::vector<int> open_;
    int lastAnswered_ = 0;
};

}  // namespace quorrix::test
