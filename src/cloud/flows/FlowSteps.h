#pragma once

#include <memory>
#include <string>
#include <utility>

#include "cloud/UserDocumentManager.h"
#include "engine/app/MessageBox.h"

// What the flows share. A flow is a small value that each of its steps hands on to the next inside a closure.

namespace quorrix {

/// The callback that continues a copy of `flow` at one of its steps.
template <class Flow>
ResultCallback resumeAt(const Flow* flow, void (Flow::*step)(int, Dictionary*) const) {
    return [flow = *flow, step](int status, Dictionary* reply) { (flow.*step)(status, reply); };
}

/// Stands in for the reply to a request that could not be sent, for which the flow would wait for ever.
inline void failUnsent(const ResultCallback& step) { notify(step, kStatusFailed, make<Dictionary>().get()); }

/// An answer that acts the first time only, and then lets go of all that it holds.
inline AnswerCallback actOnce(AnswerCallback answer) {
    return [held = std::make_shared<AnswerCallback>(std::move(answer))](int button, const char* input) {
        notify(std::exchange(*held, nullptr), button, input);
    };
}

inline void showCloudError(std::string title, std::string text) {
    showMessageBox({.title = std::move(title), .text = std::move(text)});
}

}  // namespace quorrix
