#pragma once

#include <string>

#include "platform/system/Signal.h"
#include "platform/system/Timer.h"

namespace platform {

/// Notices when the machine joins or leaves a network.
class NetworkWatcher final : public Disposable {
public:
    NetworkWatcher();

    Signal<> changed;

private:
    void poll();

    std::string interfaces_;
    Timer timer_;
};

}  // namespace platform
