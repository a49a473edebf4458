#pragma once

#include <condition_variable>
#include <mutex>

namespace korvath::server {

/// Lets one thread through at a time, in no set order, until it closes; then it turns away every thread that
/// waits, and every one that comes later, while the one inside finishes.
///
/// A mutex would turn its waiters away one after another, each woken only once the one before has let go. On a busy
/// machine each of those wakings waits for a processor, and hundreds of them took seconds. Here closing wakes them
/// all at once.
class Turnstile {
public:
    /// Waits for the turn. False, at once, if the turnstile is closed or closes meanwhile.
    [[nodiscard]] bool enter();
    /// Ends the turn that `enter` gave.
    void leave();
    void close();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isTaken_ = false;
    bool isClosed_ = false;
};

}  // namespace korvath::server
