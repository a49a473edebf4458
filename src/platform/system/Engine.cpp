/*
 * Owns the stage, the scheduler, the overlay and the input state, and drives them from one loop.
 * In run(), each pass polls the window, steps and draws if the engine is started, then serves the
 * MainQueue until the next beat. Drawing records the stage and then the overlay through compose(),
 * and finishes to the window or to a bitmap. Touches pass from screen to stage through the inverse
 * of the matrix that places the stage in the viewport.
 */
#include "platform/system/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/animation/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/render/Renderer.h"
#include "platform/system/Clock.h"
#include "platform/system/Console.h"
#include "platform/system/FrameStatistics.h"
#include "platform/system/MainQueue.h"
#include "platform/system/Window.h"

namespace platform {

namespace {

Engine* running = nullptr;

Matrix stageToViewport(const Stage& stage, const Rectangle& viewport) {
    // Scales by viewport over stage, then shifts by the viewport's corner. An 800 by 600 stage in
    // a 1600 by 1200 viewport at (100, 0) shows its point (400, 300) at (900, 600).
    return {viewport.width / stage.stageWidth(), 0, 0, viewport.height / stage.stageHeight(), viewport.x, viewport.y};
}

void serveUntil(double time) {
    // Served once even if `time` has passed, so that slow frames cannot starve the queue.
    MainQueue::serve();
    while (Clock::seconds() < time) {
        MainQueue::waitForWork(time - Clock::seconds());
        MainQueue::serve();
    }
    // Loading goes from step to step through timers of a millisecond. Where slow frames leave no time between them,
    // each of those would cost a whole frame.
    constexpr double MOST_OVERTIME_SECONDS = 0.002;
    MainQueue::serveTimersDueWithin(MOST_OVERTIME_SECONDS);
}

}  // namespace

Engine::Engine(double stageWidth, double stageHeight)
    : stage_(std::make_shared<Stage>(stageWidth, stageHeight)),
      juggler_(std::make_shared<Juggler>()),
      overlay_(std::make_shared<Sprite>()),
      touches_(std::make_unique<TouchProcessor>(*stage_)),
      screenSize_{stageWidth, stageHeight},
      viewport_{0, 0, stageWidth, stageHeight} {
    // A constructor that throws runs no destructor, so `running` still points at the first engine.
    if (running) throw std::logic_error("There is an engine already");
    running = this;
}

Engine::~Engine() {
    // What is being disposed may still ask for the engine.
    overlay_->dispose();
    stage_->dispose();
    juggler_->dispose();
    running = nullptr;
}

Engine& Engine::current() {
    if (!running) throw std::logic_error("There is no engine");
    return *running;
}

bool Engine::exists() {
    return running != nullptr;
}

void Engine::setScreenSize(Point pixels, double pixelsPerUnit) {
    if (pixels == screenSize_ && pixelsPerUnit == pixelsPerUnit_) return;
    // The viewport stays as it was; only setViewport() changes it.
    screenSize_ = pixels;
    pixelsPerUnit_ = pixelsPerUnit;
    dispatchEventWith(Event::RESIZE);
}

Point Engine::stageToScreen(Point onStage) const {
    return stageToViewport(*stage_, viewport_).apply(onStage);
}

void Engine::stop() {
    // Must come before the flag is cleared, since key() drops input once the engine is stopped and
    // the KEY_UP events would be lost.
    releaseInput();
    isStarted_ = false;
}

bool Engine::showStats() const {
    return statistics_ != nullptr;
}

void Engine::setShowStats(bool show) {
    // Showing them again while they are shown replaces the object, so its counts start afresh.
    statistics_ = show ? std::make_shared<FrameStatistics>() : nullptr;
}

void Engine::touch(int id, TouchPhase phase, Point onScreen) {
    if (isStarted_) touches_->process(id, phase, stageToViewport(*stage_, viewport_).inverted().apply(onScreen));
}

void Engine::key(int keyCode, bool isDown) {
    if (!isStarted_) return;
    // Removed before it is added, so a repeated key-down holds one entry per key and one release
    // clears it. The event is dispatched for each repeat all the same.
    std::erase(keysDown_, keyCode);
    if (isDown) keysDown_.push_back(keyCode);
    KeyboardEvent event(isDown ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keyCode);
    stage_->dispatchEvent(event);
}

void Engine::setActive(bool isActive) {
    // Stores the new state and compares the old one, so a repeated call does nothing.
    if (std::exchange(isActive_, isActive) == isActive) return;
    if (!isActive) releaseInput();
    dispatchEventWith(isActive ? Event::ACTIVATE : Event::DEACTIVATE);
}

void Engine::releaseInput() {
    touches_->cancelAll();
    // Goes through a copy, since key() erases from keysDown_ and would upset a loop over it.
    for (const int keyCode : std::vector(keysDown_)) key(keyCode, false);
}

void Engine::step(double seconds) {
    stage_->enterFrame(seconds);
    juggler_->advanceTime(seconds);
}

Renderer& Engine::renderer() {
    // Made on first use by drawing, so an engine that is only stepped never builds one.
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

void Engine::compose() {
    Renderer& out = renderer();
    {
        // The viewport may reach beyond the screen, so the clip is where they overlap. Clip and
        // transform are held for this block alone, as the overlay is placed in window units.
        const auto clip = out.clip(viewport_.intersection({0, 0, screenSize_.x, screenSize_.y}));
        const auto scope = out.transform(stageToViewport(*stage_, viewport_));
        out.draw(*stage_);
    }
    const auto scope = out.transform(Matrix::scaling(pixelsPerUnit_, pixelsPerUnit_));
    out.draw(*overlay_);
    if (statistics_) {
        statistics_->countFrame(drawCalls());
        out.draw(*statistics_);
    }
}

void Engine::draw() {
    compose();
    renderer().finishToWindow(screenSize_, backgroundColor_);
    checkGpuErrors();
}

Bitmap Engine::screenshot() {
    compose();
    Bitmap picture = renderer().finishToBitmap(screenSize_, backgroundColor_);
    checkGpuErrors();
    return picture;
}

void Engine::checkGpuErrors() {
    if (!checksGpuErrors_) return;
    for (const auto& error : renderer().takeGpuErrors()) Console::error("GPU error after drawing a frame: " + error);
}

int Engine::drawCalls() const {
    return renderer_ ? renderer_->drawCalls() : 0;
}

void Engine::run(Window& window) {
    // Set one step back, so that the first step lasts about 1/60 s rather than 0.
    double lastStep = Clock::seconds() - STEP_SECONDS;
    double nextStep = Clock::seconds();
    // Events are polled while the engine is stopped too. A quit() during a frame takes effect once
    // that frame is drawn and the queue served.
    while (!isQuitting_ && window.pollEvents(*this)) {
        const double now = Clock::seconds();
        if (isStarted_) {
            // After a pause of half a second, game time moves on by 0.05 s only.
            step(std::min(now - lastStep, MAX_STEP_SECONDS));
            draw();
            window.present();
        }
        // Kept up while stopped as well, so that the time spent stopped is not stepped through
        // after start().
        lastStep = now;
        // The beat holds through a small delay. After a long one it starts afresh, rather than racing to catch up.
        nextStep = std::max(nextStep + STEP_SECONDS, now + STEP_SECONDS / 2);
        // For a beat due at 10.000 s and a frame begun at 10.004, the next is due at 10.0167. Had
        // the frame begun at 10.100, it would be due at 10.1083, half a step later.
        serveUntil(nextStep);
    }
}

}  // namespace platform
