#include "app/MainMobile.h"
#include "entry/Program.h"
#include "platform/net/NetworkWatcher.h"

int main() {
    using namespace korvath;
    platform::NetworkWatcher network;
    return runProgram({.fullScreen = true}, [&network](platform::Engine& engine) {
        auto entry = std::make_shared<MainMobile>(engine, MobileServices{});
        network.changed.connect(entry, [mobile = entry.get()] { mobile->onNetworkChange(); });
        return entry;
    });
}
