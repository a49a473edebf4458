#include "platform/system/Leftovers.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "platform/system/StopSignals.h"

namespace platform {

namespace {

/// Each request that the handler takes goes on as a byte to the thread that removes.
std::atomic<int> requestsIn = -1;
/// The handler belongs to this process only, not to a copy that it forks.
std::atomic<pid_t> owner = 0;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free,
              "a signal handler can only use atomics that need no lock");

/// All that the objects hold. Never destroyed, since a request may come while the program ends.
struct Holdings {
    /// Recursive, so that a `begin` may make leftovers of its own.
    std::recursive_mutex mutex;
    std::set<const Leftovers::Paths*> held;
};

Holdings& holdings() {
    static auto* const holdings = new Holdings;
    return *holdings;
}

void removeAll(const Leftovers::Paths& paths) {
    for (const auto& path : paths) {
        std::error_code gone;  // or never made, or not ours to remove: nothing more can be done either way
        std::filesystem::remove_all(path, gone);
    }
}

void onEndRequest(int signal) {
    const int error = errno;
    // A copy that has no thread to pass the request to, and nothing of its own to remove.
    if (getpid() != owner.load()) StopSignals::endAsAskedBy(signal);
    const auto byte = static_cast<unsigned char>(signal);
    // Should the pipe be full, a request is on its way already.
    [[maybe_unused]] const auto written = write(requestsIn.load(), &byte, 1);
    errno = error;
}

/// Waits for the first request on `requestsOut`, removes all that is held, and ends the program.
[[noreturn]] void removeOnRequest(int requestsOut) {
    unsigned char signal = 0;
    while (read(requestsOut, &signal, 1) != 1) {
    }
    // Never unlocked: whatever would begin something more now waits for the end.
    holdings().mutex.lock();
    for (const auto* const paths : holdings().held) removeAll(*paths);
    StopSignals::endAsAskedBy(signal);
}

/// From the first object on, until the program ends.
void watchForRequests() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return;  // the requests end the program as usual, leaving what they leave
    fcntl(ends[1], F_SETFL, O_NONBLOCK);             // a handler must not wait
    requestsIn = ends[1];
    owner = getpid();
    std::thread(removeOnRequest, ends[0]).detach();

    struct sigaction handling {};
    handling.sa_handler = onEndRequest;
    handling.sa_flags = SA_RESTART;
    sigfillset(&handling.sa_mask);
    for (const int signal : StopSignals::ALL) {
        if (StopSignals::isAtDefault(signal)) sigaction(signal, &handling, nullptr);
    }
}

}  // namespace

Leftovers::Leftovers(const std::function<Paths()>& begin) {
    static std::once_flag watching;
    std::call_once(watching, watchForRequests);
    const std::scoped_lock lock(holdings().mutex);
    paths_ = begin();
    holdings().held.insert(&paths_);
}

Leftovers::~Leftovers() {
    const std::scoped_lock lock(holdings().mutex);
    holdings().held.erase(&paths_);
}

void Leftovers::remove() {
    const std::scoped_lock lock(holdings().mutex);
    removeAll(paths_);
    paths_.clear();
    holdings().held.erase(&paths_);
}

void Leftovers::writeWhole(const std::filesystem::path& path, std::string_view bytes) {
    // Once the file is whole it is no longer under way: the object holds nothing from then on.
    const Leftovers writing([&] {
        if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
            throw std::runtime_error("Cannot write " + path.string());
        }
        return Paths{};
    });
}

void Leftovers::holdOff(const std::function<void()>& work) {
    const std::scoped_lock lock(holdings().mutex);
    work();
}

}  // namespace platform
