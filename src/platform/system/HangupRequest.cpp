#include "platform/system/HangupRequest.h"

#include <atomic>
#include <csignal>
#include <utility>

#include <SDL.h>

#include "platform/system/StopSignals.h"

namespace platform {

namespace {

/// A signal handler may not touch SDL's queue, which takes a lock: it only notes the hangup, for the next pump.
std::atomic<bool> hasCome = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler can only use atomics that need no lock");

bool isListening = false;
struct sigaction previous {};

void onHangup(int) {
    hasCome.store(true);
}

}  // namespace

void HangupRequest::listen() {
    if (isListening) return;
    if (!StopSignals::isAtDefault(SIGHUP)) return;
    struct sigaction handling {};
    handling.sa_handler = onHangup;
    handling.sa_flags = SA_RESTART;
    sigemptyset(&handling.sa_mask);
    isListening = sigaction(SIGHUP, &handling, &previous) == 0;
}

void HangupRequest::stopListening() {
    if (std::exchange(isListening, false)) sigaction(SIGHUP, &previous, nullptr);
}

void HangupRequest::passOn() {
    if (!hasCome.exchange(false)) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace platform
