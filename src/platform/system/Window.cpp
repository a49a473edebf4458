/*
 * Opens the SDL window with its OpenGL ES 3 context and turns SDL's events into calls on the
 * `Engine`. Holds on the video are counted: a `DisplayHold` and a `Window` take theirs through
 * `startVideo` and give it back through `stopVideo`, and SDL shuts down with the last.
 * `pollEvents` tells the engine the current screen size before it passes events on, as touch
 * positions are scaled by it. Setup failures in the `Window` constructor become exceptions, and
 * `Native` releases whatever had been made by then.
 */
#include "platform/system/Window.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/render/Bitmap.h"
#include "platform/render/TextureStorage.h"
#include "platform/system/Console.h"
#include "platform/system/Engine.h"
#include "platform/system/ErrorBox.h"
#include "platform/system/HangupRequest.h"
#include "platform/system/InputFocus.h"

namespace platform {

namespace {

// The touch id of the mouse. `passOnFinger` numbers fingers from 1, so none of them can be
// mistaken for it.
constexpr int MOUSE_TOUCH = 0;
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;
/// On a slower display, waiting for the refresh would slow the game down.
constexpr int MIN_REFRESH_RATE_FOR_VSYNC = 59;

// Reads SDL's last error itself, so call it straight after the SDL call being tested, before
// another one replaces that text.
void require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A box shows no more of a message than this; standard error has all of it.
constexpr std::size_t MAX_SHOWN_MESSAGE = 400;

/// 0 for a key that has no code.
int keyCodeOf(SDL_Keycode key) {
    // SDL's letter and digit codes are consecutive, so the distance from the first one carries
    // over: `SDLK_c` gives 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // clang-format off
    switch (key) {
        case SDLK_RETURN: return KeyboardEvent::ENTER;
        case SDLK_ESCAPE: return KeyboardEvent::ESCAPE;
        case SDLK_SPACE:  return KeyboardEvent::SPACE;
        case SDLK_LEFT:   return KeyboardEvent::LEFT;
        case SDLK_UP:     return KeyboardEvent::UP;
        case SDLK_RIGHT:  return KeyboardEvent::RIGHT;
        case SDLK_DOWN:   return KeyboardEvent::DOWN;
        case SDLK_EQUALS: return KeyboardEvent::EQUAL;
        case SDLK_MINUS:  return KeyboardEvent::MINUS;
        default:          return 0;
    }
    // clang-format on
}

// SDL reports the mouse in window units, the engine works in pixels. At 2 pixels per unit, (100,
// 50) becomes (200, 100).
Point toPixels(const Engine& engine, int x, int y) {
    return Point{static_cast<double>(x), static_cast<double>(y)} * engine.pixelsPerUnit();
}

void passOnMouseButton(const SDL_MouseButtonEvent& event, Engine& engine) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point at = toPixels(engine, event.x, event.y);
    if (event.state == SDL_PRESSED) return engine.touch(MOUSE_TOUCH, TouchPhase::Began, at);
    // A released mouse still points somewhere, unlike a lifted finger, so the end of the touch is
    // followed by a hover at the same place.
    engine.touch(MOUSE_TOUCH, TouchPhase::Ended, at);
    engine.touch(MOUSE_TOUCH, TouchPhase::Hover, at);
}

void passOnFinger(const SDL_TouchFingerEvent& event, Engine& engine) {
    // Keeps the low 24 bits of SDL's 64-bit finger id, so the sum below fits an `int` and lies
    // between 1 and 16,777,216.
    constexpr SDL_FingerID ID_MASK = 0xFFFFFF;
    const auto phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                       : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
    // SDL gives finger positions as fractions of the window, so they are scaled by the screen size
    // and not by `toPixels`: 0.5 on a 2048-pixel width is 1024.
    engine.touch(MOUSE_TOUCH + 1 + static_cast<int>(event.fingerId & ID_MASK), phase,
                 {event.x * engine.screenSize().x, event.y * engine.screenSize().y});
}

void passOn(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return engine.touch(MOUSE_TOUCH, TouchPhase::Hover, toPixels(engine, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return passOnMouseButton(event.button, engine);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return passOnFinger(event.tfinger, engine);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A code of 0 ends it here, so keys without a code never reach the engine.
            if (const int code = keyCodeOf(event.key.keysym.sym)) engine.key(code, event.type == SDL_KEYDOWN);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setActive(false);
            return;
        default: return;
    }
}

/// Starts SDL's video as a window made with `options` needs it, or holds on to the video already started. False, with
/// SDL's error, if it cannot. A window that shows takes a hangup, as SDL takes SIGINT and SIGTERM, for a request to
/// quit.
bool startVideo(const WindowOptions& options) {
    if (options.offscreen) {
        // The hints must be set before `SDL_Init`, which picks the driver. The override priority
        // makes this one win even over the environment variable of the same name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody polls for the quit that they would turn into
    }
    // Otherwise SDL would also report each finger as a mouse, and one touch would reach the engine
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (!options.offscreen) HangupRequest::listen();
    return true;
}

/// Lets go of one hold on the video, and of the whole of SDL with the last.
void stopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Non-zero while another hold or any other SDL subsystem is still in use; in that case SDL and
    // the hangup listener stay as they are.
    if (SDL_WasInit(0) != 0) return;
    SDL_Quit();
    HangupRequest::stopListening();
}

}  // namespace

// Does not throw when video fails to start. The result is remembered, so that the destructor gives
// back only a hold that was taken.
Window::DisplayHold::DisplayHold(const WindowOptions& options) : isHolding_(startVideo(options)) {}

Window::DisplayHold::~DisplayHold() {
    if (isHolding_) stopVideo();
}

// Owns the SDL handles. It is complete before the `Window` constructor makes any of them, so when
// that constructor throws half-way, this destructor still runs and skips what was not made.
struct Window::Native {
    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native() {
        // The order matters: textures are told while the context still exists, the context goes
        // before its window, the focus is handed back while there is a window to name, and video
        // stops last.
        TextureStorage::forgetContext();
        if (context) SDL_GL_DeleteContext(context);
        if (window) {
            handBackTheFocus(window);
            SDL_DestroyWindow(window);
        }
        if (hasVideo) stopVideo();
    }
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
    native_->hasVideo = startVideo(options);
    require(native_->hasVideo, "There is no display");
    // With the hint set, by `startVideo` or by the environment, an invisible driver was asked for.
    // Without it, SDL fell back on one by itself, and the game would run unseen.
    if (isVideoInvisible() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error("There is no display");

    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first. No depth buffer is asked for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    SDL_DisplayMode screen{};
    SDL_GetDesktopDisplayMode(0, &screen);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.fullScreen ? screen.w : options.width,
                                       options.fullScreen ? screen.h : options.height, flags);
    require(native_->window, "No OpenGL ES 3 window can be opened");
    native_->context = SDL_GL_CreateContext(native_->window);
    require(native_->context, "OpenGL ES 3 cannot be used");

    if (!options.offscreen) SDL_SetWindowMinimumSize(native_->window, MIN_WIDTH, MIN_HEIGHT);
    // Acts on the current context, so it must follow `SDL_GL_CreateContext`. A rate of 60 or 59
    // waits for the refresh; 50 does not, nor does 0, which is left when the rate is unknown.
    SDL_GL_SetSwapInterval(screen.refresh_rate >= MIN_REFRESH_RATE_FOR_VSYNC && !options.offscreen ? 1 : 0);
    SDL_StopTextInput();
}

// Defined here because `unique_ptr` needs the complete `Native` to delete it, and the header only
// declares that type.
Window::~Window() = default;

bool Window::isVideoInvisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // No driver at all, as before video has started, counts as invisible. The null test must come
    // first, since a `string_view` comparison would read through the pointer.
    return !driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy");
}

Point Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native_->window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Point Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(native_->window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::setIcon(const Bitmap& icon) {
    auto pixels = icon.pixels;
    // The surface borrows `pixels` and does not copy them, so they must outlive it. SDL makes its
    // own copy for the window, which is why the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * Bitmap::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(native_->window, surface);
    SDL_FreeSurface(surface);
}

bool Window::pollEvents(Engine& engine) {
    bool isExposed = false;
    SDL_PumpEvents();
    HangupRequest::passOn();
    // Comes before the events, whose positions are scaled by it. A drawable 2048 pixels wide on a
    // window of 1024 units gives 2 pixels per unit; the `max` prevents a division by zero.
    engine.setScreenSize(pixelSize(), pixelSize().x / std::max(size().x, 1.0));
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Leaves at once: events queued behind the quit are not passed on, and nothing is redrawn.
        if (event.type == SDL_QUIT) return false;
        isExposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        passOn(event, engine);
    }
    // A paused game draws no frames, but its window may still be uncovered or resized.
    if (isExposed && !engine.isStarted()) {
        engine.draw();
        present();
    }
    return true;
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window);
}

void Window::finishDrawing() {
    glFinish();
}

void Window::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::showError(const std::string& title, const std::string& message) {
    // The full text goes out first, so it is on record even if the box fails or stays open for
    // long.
    Console::error(message);
    ErrorBox::show(title, excerpt(message, MAX_SHOWN_MESSAGE));
}

std::filesystem::path Window::executableFolder() {
    // SDL allocates this string and leaves it to the caller to free. It is null if the folder
    // cannot be found, and then the current directory serves; the returned path has its own copy
    // of the text.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

}  // namespace platform
