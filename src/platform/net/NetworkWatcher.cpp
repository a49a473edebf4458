/*
 * Compares a text of the running interfaces with the last one every two seconds and emits
 * `changed` when they differ.
 */
#include "platform/net/NetworkWatcher.h"

#include <memory>
#include <utility>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

namespace {

constexpr double POLL_SECONDS = 2;

/// The interfaces that are connected, once for each address that they have.
std::string connectedInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    // Frees the list on every way out; the names are copied before that.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    std::string names;
    for (const auto* entry = first; entry; entry = entry->ifa_next) {
        if (entry->ifa_flags & IFF_RUNNING) names += fmt::format("{} ", entry->ifa_name);
    }
    return names;
}

}  // namespace

// The first list is taken before the timer starts, so the state at the start is not reported as a
// change.
NetworkWatcher::NetworkWatcher() : interfaces_(connectedInterfaces()), timer_(this, POLL_SECONDS, [this] { poll(); }) {
    timer_.start();
}

void NetworkWatcher::poll() {
    const auto before = std::exchange(interfaces_, connectedInterfaces());
    if (before != interfaces_) changed.emit();
}

}  // namespace platform
