#pragma once

#include <optional>
#include <string>

namespace platform {

/// The box that tells the player why the program has stopped. A new run of the program's own file shows it, in a mode
/// that only this class asks for: a copy of a process that has threads may hang in its first allocation, and the
/// program has threads by then.
class ErrorBox {
public:
    /// Shows `message`, if there is a display, and returns when the box has gone, however it went. The box goes when
    /// this process does, however that ends. Its text is broken into lines and cut short so that the box fits the
    /// screen. Asked to end meanwhile (SIGTERM, SIGINT, SIGHUP), the program ends the box, and then itself as that
    /// signal ends a program that does not catch it; if it was asked before the box came, no box comes. A signal that
    /// the program was started with ignored, as nohup starts it with SIGHUP, stays ignored, by the box too.
    static void show(const std::string& title, const std::string& message);

    /// Shows the box and gives the exit status if this run of the program was started by `show`; otherwise nothing.
    /// Arguments that the box cannot use are refused with a line on standard error and status 2. To be called first
    /// in main(), before anything starts a thread.
    static std::optional<int> showIfAsked(int argc, char** argv);
};

}  // namespace platform
