#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/geom/Point.h"

namespace platform {

struct Bitmap;
class Engine;

/// How the window opens. Its size is in window units.
struct WindowOptions {
    std::string title;
    int width = 1024;
    int height = 576;
    /// Fills the screen it opens on; otherwise it can be resized.
    bool fullScreen = false;
    /// Needs no display and shows on none: for tests and tools.
    bool offscreen = false;
};

/// The program's one window and its OpenGL ES 3 context.
class Window {
public:
    /// Keeps the program connected to its display for as long as it lives, through the windows that open and close
    /// meanwhile. A display that no other program uses may reset when its last connection closes, and then turns away
    /// a connection that is being made, such as that of the `ErrorBox` that comes once the window has gone.
    class DisplayHold {
    public:
        /// Connects as a window made with `options` would, if it can.
        explicit DisplayHold(const WindowOptions& options);
        DisplayHold(const DisplayHold&) = delete;
        DisplayHold& operator=(const DisplayHold&) = delete;
        ~DisplayHold();

    private:
        bool isHolding_;
    };

    /// Throws `std::runtime_error`, naming the cause, when there is no display or no usable GL.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In real pixels, of which a high-DPI screen has several to one window unit.
    Point pixelSize() const;
    /// In window units.
    Point size() const;
    void setIcon(const Bitmap& icon);

    /// Hands the waiting touches, keys and focus changes to `engine`. False once the user has asked to quit.
    bool pollEvents(Engine& engine);
    /// Shows what has been drawn.
    void present();
    /// Waits until the GPU has done all that it was asked to, which a measurement must.
    void finishDrawing();

    /// Once video has started: whether it runs on a driver that shows nothing, as it does where there is no display.
    static bool isVideoInvisible();
    /// Whether the device is kept from dimming and sleeping.
    static void setKeepAwake(bool keepAwake);
    /// Writes `message` to standard error, and shows the start of it in an `ErrorBox` if there is a display. Returns
    /// when the box is dismissed or has failed. Call it once the window is gone, within a `DisplayHold`.
    static void showError(const std::string& title, const std::string& message);
    /// Where the running program's file lies.
    static std::filesystem::path executableFolder();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace platform
