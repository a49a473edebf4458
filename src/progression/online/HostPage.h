#pragma once

#include <functional>
#include <string_view>

namespace korvath {

/// What hosts the game on builds that are not mobile, and runs its social-network commands.
class HostPage {
public:
    using Receiver = std::function<void(std::string_view message)>;

    virtual ~HostPage() = default;

    /// Hands the host the game's `JS_Call`. Nobody else gets it.
    virtual void addCallback(Receiver JS_Call) = 0;
    /// Runs one command, ignoring those it does not know. Any answer comes later.
    virtual void AS_Call(std::string_view command, std::string_view parameter) = 0;
};

}  // namespace korvath
