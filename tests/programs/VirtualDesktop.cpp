#include "programs/VirtualDesktop.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <thread>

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

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection connect() {
    // The windows asked about are other programs', which may close them at any moment. A request about a window that
    // has gone then fails, and is taken as an answer.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Connection display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw std::runtime_error("The display cannot be reached");
    return display;
}

/// The windows at the top, which the programs' are without a window manager.
std::vector<::Window> topWindows(Display* display) {
    ::Window root = DefaultRootWindow(display), parent = 0, *windows = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &windows, &count)) return {};
    std::vector<::Window> all(windows, windows + count);
    XFree(windows);
    return all;
}

/// Those of the windows at the top that show.
std::vector<XWindowAttributes> shownTopWindows(Display* display) {
    std::vector<XWindowAttributes> shown;
    for (const auto window : topWindows(display)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
            shown.push_back(attributes);
        }
    }
    return shown;
}

/// A server that takes at most 256 clients numbers each client's windows past a base of the client's own, in steps of
/// this many bits.
constexpr int MAX_CLIENTS = 256;
constexpr int CLIENT_ID_SHIFT = 21;

/// The name of an atom, which the server forgets when it resets.
constexpr const char* MARK = "KORVATH_TEST_MARK";

}  // namespace

// The server picks a free number and prints it when it is ready. It keeps its picture in a file, which is how we look.
// The font path "built-ins" holds none that SDL's message box can use.
VirtualDesktop::VirtualDesktop(Point size, std::filesystem::path folder, Fonts fonts)
    : size_(size),
      folder_(std::move(folder)),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir", folder_,
               "-nocursor", "-nolisten", "tcp", "-maxclients", std::to_string(MAX_CLIENTS), "-fp",
               fonts == Fonts::Core ? "/usr/share/fonts/X11/misc,built-ins" : "built-ins"},
              folder_) {
    eventually([this] { return server_.output().ends_with('\n') || server_.status(); });
    if (server_.output().empty()) throw std::runtime_error("Xvfb does not start. " + server_.errors());
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server_.output())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

VirtualDesktop::~VirtualDesktop() {
    watcher_.reset();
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

void VirtualDesktop::pointAt(Point point) const {
    xdotool({"mousemove", whole(point.x), whole(point.y)});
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

std::vector<platform::Rectangle> VirtualDesktop::shownWindows() const {
    const auto display = connect();
    std::vector<platform::Rectangle> shown;
    for (const auto& window : shownTopWindows(display.get())) {
        shown.push_back({static_cast<double>(window.x), static_cast<double>(window.y),
                         static_cast<double>(window.width), static_cast<double>(window.height)});
    }
    return shown;
}

void VirtualDesktop::closeWindows() const {
    const auto display = connect();
    XClientMessageEvent request{
        .type = ClientMessage, .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False), .format = 32};
    request.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    request.data.l[1] = CurrentTime;
    for (const auto window : topWindows(display.get())) {
        request.window = window;
        XSendEvent(display.get(), window, False, NoEventMask, reinterpret_cast<XEvent*>(&request));
    }
    XSync(display.get(), False);
}

void VirtualDesktop::turnOff() {
    server_.kill();
}

bool VirtualDesktop::markWhileItShows(Process& program) const {
    using namespace std::chrono_literals;
    // This connection keeps the display from resetting until the program has come.
    auto display = connect();
    const auto showsAWindow = [&] { return !shownTopWindows(display.get()).empty(); };
    // The window may be up for only a moment.
    if (!eventually([&] { return program.status() || showsAWindow(); }, PATIENCE, 1ms)) return false;
    ::kill(program.pid(), SIGSTOP);
    // What the program asked for before it stopped reaches the server first.
    std::this_thread::sleep_for(100ms);
    const bool isShowing = !program.status() && showsAWindow();
    if (isShowing) {
        XInternAtom(display.get(), MARK, False);
        XSync(display.get(), False);
    }
    display.reset();
    ::kill(program.pid(), SIGCONT);
    return isShowing;
}

void VirtualDesktop::watchWindows() {
    auto display = connect();
    XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    XSync(display.get(), False);
    watcher_ = std::move(display);
}

int VirtualDesktop::mostWindowsShownByOneClient() {
    XSync(watcher_.get(), False);
    while (XPending(watcher_.get()) > 0) {
        XEvent event;
        XNextEvent(watcher_.get(), &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(watcher_.get())) {
            ++shownByClient_[event.xmap.window >> CLIENT_ID_SHIFT];
        }
    }
    return shownByClient_.empty() ? 0 : std::ranges::max(shownByClient_ | std::views::values);
}

bool VirtualDesktop::isMarked() const {
    const auto display = connect();
    return XInternAtom(display.get(), MARK, True) != None;
}

void VirtualDesktop::xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    Process tool(words, folder_);
    if (tool.waitForEnd() != 0) throw std::runtime_error("xdotool fails. " + tool.errors());
}

}  // namespace korvath::test
