/*
 * Starts the mobile game full screen and passes network changes on to its entry.
 */
#include "app/MainMobile.h"
#include "entry/Program.h"
#include "platform/net/NetworkWatcher.h"
#include "platform/system/ErrorBox.h"
#include "platform/system/StandardStreams.h"

int main(int argc, char** argv) {
    platform::StandardStreams::guard();
    if (const auto status = platform::ErrorBox::showIfAsked(argc, argv)) return *status;
    using namespace korvath;
    // Declared outside the callback that uses it by reference, so it lives until runProgram has
    // returned.
    platform::NetworkWatcher network;
    return runProgram({.fullScreen = true}, [&network](platform::Engine& engine) {
        auto entry = std::make_shared<MainMobile>(engine, MobileServices{});
        // Captures a plain pointer, since a shared one would let the connection keep the entry
        // alive.
        network.changed.connect(entry, [mobile = entry.get()] { mobile->onNetworkChange(); });
        return entry;
    });
}
