/*
 * Tells what a signal currently does without changing it, and ends the program through a signal's
 * default action.
 */
#include "platform/system/StopSignals.h"

#include <cstdlib>

#include <pthread.h>
#include <unistd.h>

namespace platform {

namespace {

struct sigaction handlingOf(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action;
}

bool handlesBy(const struct sigaction& action, void (*handler)(int)) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == handler;
}

}  // namespace

bool StopSignals::isIgnored(int signal) {
    return handlesBy(handlingOf(signal), SIG_IGN);
}

bool StopSignals::isAtDefault(int signal) {
    return handlesBy(handlingOf(signal), SIG_DFL);
}

void StopSignals::endAsAskedBy(int signal) {
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(signal, &usual, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // A signal is normally blocked while its own handler runs; still blocked, it would stay
    // pending after raise, and _exit would end the program with an ordinary status instead.
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(EXIT_FAILURE);
}

}  // namespace platform
