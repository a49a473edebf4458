#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/geom/Rectangle.h"

namespace platform {

struct Bitmap;
class FrameStatistics;
class Juggler;
class Renderer;
class Sprite;
class Stage;
class TouchProcessor;
class Window;

/// The running display: a stage, the main scheduler, input, and the loop that steps and draws them.
///
/// Stepping and drawing are separate, and only drawing needs a `Window`. A test makes an engine, freezes
/// the `Clock`, and calls `touch()`, `key()` and `step()` by hand. One engine exists at a time.
///
/// It dispatches `Event::ACTIVATE`, `Event::DEACTIVATE` and `Event::RESIZE`.
class Engine final : public EventDispatcher {
public:
    static constexpr double STEP_SECONDS = 1.0 / 60;
    static constexpr double MAX_STEP_SECONDS = 1.0 / 20;

    /// The screen and the viewport start out the size of the stage, and the engine starts out running.
    Engine(double stageWidth, double stageHeight);
    ~Engine() override;

    /// Throws `std::logic_error` when there is none.
    static Engine& current();
    static bool exists();

    Stage& stage() { return *stage_; }
    /// Advanced once by every step.
    Juggler& juggler() { return *juggler_; }
    /// A layer above the stage, measured in window units from the top left. It takes no input.
    Sprite& overlay() { return *overlay_; }

    /// In pixels.
    Point screenSize() const { return screenSize_; }
    /// Dispatches `Event::RESIZE` on a change. `pixelsPerUnit` is above 1 on a high-DPI screen.
    void setScreenSize(Point pixels, double pixelsPerUnit = 1);
    double pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Where on the screen the stage shows, in pixels. It may reach beyond the screen.
    const Rectangle& viewport() const { return viewport_; }
    void setViewport(const Rectangle& viewport) { viewport_ = viewport; }
    Point stageToScreen(Point onStage) const;
    /// What shows where nothing is drawn, around a letterboxed stage for one.
    void setBackgroundColor(std::uint32_t color) { backgroundColor_ = color; }

    /// While stopped, the loop takes no steps and input is dropped; timers go on.
    void start() { isStarted_ = true; }
    void stop();
    bool isStarted() const { return isStarted_; }
    /// The frame rate and the draw calls, in a corner of the screen.
    bool showStats() const;
    void setShowStats(bool show);
    /// Whether every frame, once drawn, is checked for errors of the GPU, which go to the `Console` by name. Off at
    /// first, for each check makes the program wait for the GPU.
    bool checksGpuErrors() const { return checksGpuErrors_; }
    void setChecksGpuErrors(bool check) { checksGpuErrors_ = check; }

    // Input, dispatched at once. Positions are screen pixels; the mouse is touch 0.
    void touch(int id, TouchPhase phase, Point onScreen);
    void key(int keyCode, bool isDown);
    /// The program came to the front, or left it. Leaving lets go of every key and touch.
    void setActive(bool isActive);

    /// One frame of game time: `Event::ENTER_FRAME` to its listeners on the stage, then the scheduler.
    void step(double seconds);
    /// Draws the stage and the overlay into the window, which must exist.
    void draw();
    /// Draws, and reads the screen back.
    Bitmap screenshot();
    /// Of the latest `draw()`.
    int drawCalls() const;

    /// Steps and draws 60 times a second, and serves the `MainQueue` in between, until the user closes
    /// the window or `quit()` is called.
    void run(Window& window);
    void quit() { isQuitting_ = true; }

private:
    void releaseInput();
    Renderer& renderer();
    /// Records the stage and the overlay for drawing.
    void compose();
    void checkGpuErrors();

    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Juggler> juggler_;
    std::shared_ptr<Sprite> overlay_;
    std::unique_ptr<TouchProcessor> touches_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<FrameStatistics> statistics_;
    std::vector<int> keysDown_;
    Point screenSize_;
    double pixelsPerUnit_ = 1;
    Rectangle viewport_;
    std::uint32_t backgroundColor_ = 0x000000;
    bool isStarted_ = true;
    bool isActive_ = true;
    bool isQuitting_ = false;
    bool checksGpuErrors_ = false;
};

}  // namespace platform
