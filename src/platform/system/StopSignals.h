#pragma once

#include <array>
#include <csignal>

namespace platform {

/// The signals that ask a program to end: a service manager or `kill` (SIGTERM), Ctrl+C (SIGINT), and the terminal
/// that started it closing or its session ending (SIGHUP). A program may have been started with one of them ignored,
/// as nohup starts it with SIGHUP and a script's `&` with SIGINT; it then stays ignored, whatever the program does
/// with the others.
class StopSignals {
public:
    static constexpr std::array ALL{SIGTERM, SIGINT, SIGHUP};

    static bool isIgnored(int signal);
    /// Whether `signal` still does what it does to a program that does not catch it: neither ignored nor handled.
    static bool isAtDefault(int signal);
    /// Ends the program as `signal` ends a program that does not catch it, even from a handler of that signal.
    [[noreturn]] static void endAsAskedBy(int signal);
};

}  // namespace platform
