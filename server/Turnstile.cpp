/*
 * Two flags under one mutex decide who passes, and waiting threads sleep on a condition variable
 * until either flag lets them go on.
 */
#include "server/Turnstile.h"

namespace korvath::server {

bool Turnstile::enter() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return isClosed_ || !isTaken_; });
    if (isClosed_) return false;
    isTaken_ = true;
    return true;
}

void Turnstile::leave() {
    {
        const std::scoped_lock lock(mutex_);
        isTaken_ = false;
    }
    // One wake is enough, since a single turn came free.
    changed_.notify_one();
}

void Turnstile::close() {
    {
        const std::scoped_lock lock(mutex_);
        isClosed_ = true;
    }
    changed_.notify_all();
}

}  // namespace korvath::server
