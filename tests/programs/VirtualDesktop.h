#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/render/Bitmap.h"
#include "support/Process.h"

struct _XDisplay;

namespace korvath::test {

/// An X display of its own, on which the programs started from now on appear, with its mouse and keyboard. Like an X
/// server started with its defaults, it resets whenever its last client leaves.
class VirtualDesktop {
public:
    /// The old fonts that the server itself draws with. A desktop that has them shows SDL's own message box.
    enum class Fonts { None, Core };

    /// `size` is in pixels. The display keeps its files in `folder`.
    VirtualDesktop(platform::Point size, std::filesystem::path folder, Fonts fonts = Fonts::None);
    ~VirtualDesktop();

    platform::Bitmap screenshot() const;

    /// The pointer then moves aside, so that nothing is lit up under it.
    void click(platform::Point point) const;
    /// Moves the pointer there, as a player's hand on the mouse does.
    void pointAt(platform::Point point) const;
    /// `key` is a name such as "Up" or "space".
    void press(const std::string& key) const;
    /// Takes the focus from the window shown and gives it back with a click at `point`, as a window manager that
    /// focuses on click does: the window then learns of its focus and of the click at the same moment.
    void clickToFocus(platform::Point point) const;
    /// Where the windows that show at the top are, in pixels.
    std::vector<platform::Rectangle> shownWindows() const;
    /// Asks every window to close, as their close buttons do.
    void closeWindows() const;
    /// As if the display's server crashed. Nothing can be shown afterwards.
    void turnOff();

    /// Leaves a mark on the display, which stays until the display resets, while `program` is stopped with its window
    /// up: the program, connected, keeps the display from resetting as the mark's connection closes, and does nothing
    /// meanwhile. False if the program has no window up by then or ends first.
    bool markWhileItShows(Process& program) const;
    bool isMarked() const;

    /// From now on notes each window that a program shows at the top, as a window manager does. The display does not
    /// reset meanwhile.
    void watchWindows();
    /// The most windows that one connection to the display has shown since, at once or one after the other.
    int mostWindowsShownByOneClient();

private:
    void xdotool(std::vector<std::string> words) const;

    platform::Point size_;
    std::filesystem::path folder_;
    Process server_;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> watcher_{nullptr, nullptr};
    /// By the part of their windows' numbers that tells the connections apart.
    std::map<unsigned long, int> shownByClient_;
};

}  // namespace korvath::test
