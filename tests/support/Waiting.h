#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/system/Clock.h"
#include "platform/system/MainQueue.h"

// The ways in which a test without an engine lets things happen between frames.
namespace korvath::test {

/// Moves the frozen clock on, and serves what falls due.
inline void pass(double seconds) {
    platform::Clock::advance(seconds);
    platform::MainQueue::serve();
}

/// Serves the frame thread's queue until `isDone`. False if that takes longer than any real exchange would.
inline bool serveUntil(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
        platform::MainQueue::waitForWork(0.01);
        platform::MainQueue::serve();
    }
    return isDone();
}

/// Hands `request` a callback, and gives what that is called with. Throws if it never is.
template <class Answer>
Answer answerTo(const auto& request) {
    std::optional<Answer> answer;
    request([&](const Answer& value) { answer = value; });
    if (!serveUntil([&] { return answer.has_value(); })) throw std::runtime_error("No answer came");
    return *answer;
}

}  // namespace korvath::test
