#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/render/Bitmap.h"
#include "programs/Process.h"

namespace korvath::test {

/// An X display of its own, on which the programs started from now on appear, with its mouse and keyboard.
class VirtualDesktop {
public:
    /// `size` is in pixels. The display keeps its files in `folder`.
    VirtualDesktop(platform::Point size, std::filesystem::path folder);
    ~VirtualDesktop();

    platform::Bitmap screenshot() const;

    /// The pointer then moves aside, so that nothing is lit up under it.
    void click(platform::Point point) const;
    /// `key` is a name such as "Up" or "space".
    void press(const std::string& key) const;
    /// Takes the focus from the window shown and gives it back with a click at `point`, as a window manager that
    /// focuses on click does: the window then learns of its focus and of the click at the same moment.
    void clickToFocus(platform::Point point) const;
    /// Asks every window to close, as their close buttons do.
    void closeWindows() const;
    /// As if the display's server crashed. Nothing can be shown afterwards.
    void turnOff();

private:
    void xdotool(std::vector<std::string> words) const;

    platform::Point size_;
    std::filesystem::path folder_;
    Process server_;
};

}  // namespace korvath::test
