#include "programs/VirtualDesktop.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>

#include <X11/Xlib.h>
#include <fmt/format.h>

namespace korvath::test {

using platform::Bitmap;
using platform::Point;

namespace {

std::string whole(double number) {
    return fmt::format("{:.0f}", number);
}

/// The pointer then moves aside, so that nothing is lit up under it.
std::vector<std::string> clickWords(Point point) {
    return {"mousemove", whole(point.x), whole(point.y), "click", "1", "mousemove", "1", "1"};
}

}  // namespace

// The server picks a free number and prints it when it is ready. It keeps its picture in a file, which is how we look.
VirtualDesktop::VirtualDesktop(Point size, std::filesystem::path folder)
    : size_(size),
      folder_(std::move(folder)),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir", folder_,
               "-nocursor", "-noreset", "-nolisten", "tcp"},
              folder_) {
    eventually([this] { return server_.output().ends_with('\n') || server_.status(); });
    if (server_.output().empty()) throw std::runtime_error("Xvfb does not start. " + server_.errors());
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server_.output())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

VirtualDesktop::~VirtualDesktop() {
    server_.close();  // so that it takes its socket with it
}

Bitmap VirtualDesktop::screenshot() const {
    Bitmap screen(static_cast<int>(size_.x), static_cast<int>(size_.y));
    // The file ends with the pixels: blue, green, red and a spare byte.
    const std::string dump = contentsOf(folder_ / "Xvfb_screen0");
    std::ranges::copy(dump.substr(dump.size() - screen.pixels.size()), screen.pixels.begin());
    for (std::size_t at = 0; at < screen.pixels.size(); at += Bitmap::BYTES_PER_PIXEL) {
        std::swap(screen.pixels[at], screen.pixels[at + 2]);
        screen.pixels[at + 3] = 0xFF;
    }
    return screen;
}

void VirtualDesktop::click(Point point) const {
    xdotool(clickWords(point));
}

void VirtualDesktop::press(const std::string& key) const {
    xdotool({"key", "--delay", "500", key});
}

void VirtualDesktop::clickToFocus(Point point) const {
    // The desktop behind the windows takes the focus, and then the named window that shows, in one breath with the
    // click.
    std::vector<std::string> words{"search", "--maxdepth", "0", "--name", "", "windowfocus", "%1"};
    words.insert(words.end(), {"search", "--onlyvisible", "--maxdepth", "1", "--name", ".", "windowfocus", "%1"});
    std::ranges::move(clickWords(point), std::back_inserter(words));
    xdotool(std::move(words));
}

void VirtualDesktop::closeWindows() const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("The display cannot be reached");
    ::Window root = DefaultRootWindow(display.get()), parent = 0, *windows = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display.get(), root, &root, &parent, &windows, &count)) return;
    XClientMessageEvent request{
        .type = ClientMessage, .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False), .format = 32};
    request.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    request.data.l[1] = CurrentTime;
    for (const auto window : std::span(windows, count)) {
        request.window = window;
        XSendEvent(display.get(), window, False, NoEventMask, reinterpret_cast<XEvent*>(&request));
    }
    XFree(windows);
    XSync(display.get(), False);
}

void VirtualDesktop::turnOff() {
    server_.kill();
}

void VirtualDesktop::xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    Process tool(words, folder_);
    if (tool.waitForEnd() != 0) throw std::runtime_error("xdotool fails. " + tool.errors());
}

}  // namespace korvath::test
