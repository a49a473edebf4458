/*
 * Runs a movie's play head and tells listeners which labels it passes. advanceTime() has
 * advancePlayHead() turn elapsed time into a frame, while goTo() asks for one outright; both meet
 * in updateFrame(), where enterFrame() redraws the layers and emits the labels. A listener may
 * call back into the movie, so a jump asked for meanwhile is stored and carried out afterwards.
 * Movies inside the layers are advanced once the play head has moved.
 */
#include "reel/display/Movie.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/system/Console.h"
#include "reel/display/Layer.h"
#include "reel/mold/MovieMold.h"

namespace reel {

const std::string_view Movie::FIRST_FRAME = MovieMold::FIRST_FRAME;
const std::string_view Movie::LAST_FRAME = MovieMold::LAST_FRAME;

Movie::Movie(std::shared_ptr<const MovieMold> mold, double frameRate, const Library& library)
    : mold_(std::move(mold)), frameRate_(frameRate), isFlipBook_(mold_->flipbook()) {
    setName(mold_->id);
    for (const auto& layer : mold_->layers) {
        layers_.emplace_back(*this, layer, library, isFlipBook_);
        numFrames_ = std::max(numFrames_, layer.frames());
        if (isFlipBook_) break;
    }
    // Shows frame 0. A mold whose layers hold no frames throws here, since no frame is in range.
    updateFrame(0, 0);
}

// Defined here because destroying the vector of layers needs Layer to be complete.
Movie::~Movie() = default;

void Movie::setFrameRate(double framesPerSecond) {
    if (!(framesPerSecond > 0)) throw std::invalid_argument(fmt::format("Invalid frame rate {}", framesPerSecond));
    frameRate_ = framesPerSecond;
    // The play time is in seconds, so under a new rate it would stand for another frame; the jump
    // resets it.
    goTo(0);
}

Movie& Movie::loop() {
    stopFrame_ = NO_FRAME;
    return play();
}

Movie& Movie::play() {
    state_ = frame_ == stopFrame_ ? State::Stopped : State::Playing;
    return *this;
}

Movie& Movie::stop() {
    state_ = State::Stopped;
    return *this;
}

Movie& Movie::playChildrenOnly() {
    state_ = State::PlayingChildrenOnly;
    return *this;
}

Movie& Movie::stopAt(Position position) {
    stopFrame_ = extractFrame(position);
    return *this;
}

Movie& Movie::goTo(Position position) {
    updateFrame(extractFrame(position), 0);
    return *this;
}

void Movie::advanceTime(double dt) {
    if (dt < 0 || !std::isfinite(dt)) throw std::invalid_argument(fmt::format("Invalid time [dt={}]", dt));
    // The exchange comes first, so the flag is spent on this tick even if the movie is stopped.
    if (std::exchange(skipAdvanceTime_, false) || state_ == State::Stopped) return;
    if (state_ == State::Playing && numFrames_ > 1) advancePlayHead(dt);
    for (auto& layer : layers_) layer.advanceTime(dt);
}

platform::Rectangle Movie::boundsUnder(const platform::Matrix& matrix) const {
    platform::Rectangle bounds;
    for (const auto& layer : layers_) layer.expandBounds(matrix, bounds);
    return bounds.isEmpty() ? matrix.apply(platform::Rectangle{}) : bounds;
}

void Movie::onDispose() {
    // A label's listener may be what disposes the movie, so the layers are emptied but stay in place.
    for (auto& layer : layers_) layer.dispose();
    labelPassed.disconnectAll();
    lastFrameReached.disconnectAll();
    Sprite::onDispose();
}

void Movie::onRemovedFromStage() {
    leaveJugglers();
}

void Movie::addedToLayer() {
    goTo(0);
    // A parent moves its play head before it advances its layers, so without this the movie would
    // receive the time of the very tick that showed it.
    skipAdvanceTime_ = true;
}

int Movie::extractFrame(Position position) const {
    if (const int* frame = std::get_if<int>(&position)) return *frame;
    const auto label = std::get<std::string_view>(position);
    const int frame = getFrameForLabel(label);
    if (frame == NO_FRAME) throw std::invalid_argument(fmt::format("No such label '{}'", platform::excerpt(label)));
    return frame;
}

int Movie::getFrameForLabel(std::string_view label) const {
    const auto& table = mold_->labels;
    const auto found =
        std::ranges::find_if(table, [label](const auto& labels) { return std::ranges::count(labels, label) > 0; });
    return found == table.end() ? NO_FRAME : static_cast<int>(found - table.begin());
}

// Take 16 frames at 8 per second, frame 14 at 1.75 s and dt 0.5: the unwrapped time 2.25 wraps to
// 0.25, which is frame 2. With stop frame 1, 1 - 14 + 16 = 3 frames remain and 18 - 14 = 4 have
// elapsed, so it stops on frame 1 instead.
void Movie::advancePlayHead(double dt) {
    const double unwrappedTime = playTime_ + dt;
    playTime_ = std::fmod(unwrappedTime, duration());
    // Rounding may bring the product up to the number of frames, hence the clamp.
    int newFrame = std::clamp(static_cast<int>(playTime_ * frameRate_), 0, numFrames_ - 1);

    if (stopFrame_ != NO_FRAME) {
        const int framesRemaining = stopFrame_ - frame_ + (frame_ <= stopFrame_ ? 0 : numFrames_);
        const double framesElapsed = std::trunc(unwrappedTime * frameRate_) - frame_;
        if (framesElapsed >= framesRemaining) {
            state_ = State::Stopped;
            newFrame = stopFrame_;
        }
    }
    updateFrame(newFrame, dt);
}

void Movie::updateFrame(int newFrame, double dt) {
    if (newFrame < 0 || newFrame >= numFrames_) {
        throw std::out_of_range(fmt::format("Invalid frame [frame={} validRange=0-{}]", newFrame, numFrames_ - 1));
    }
    if (isUpdatingFrame_) {
        // A later request overwrites an earlier one, so only the last jump is carried out.
        pendingFrame_ = newFrame;
        return;
    }

    // A listener may let go of the last outside reference to the movie, while the code below still
    // needs its members.
    const auto keepAlive = sharedAs<Movie>();
    pendingFrame_ = NO_FRAME;
    isUpdatingFrame_ = true;
    try {
        enterFrame(newFrame, dt);
        while (pendingFrame_ != NO_FRAME) enterFrame(std::exchange(pendingFrame_, NO_FRAME), 0);
    } catch (...) {
        isUpdatingFrame_ = false;
        throw;
    }
    isUpdatingFrame_ = false;
}

void Movie::enterFrame(int newFrame, double dt) {
    const bool isJump = dt <= 0;
    const bool wrapped = dt >= duration() || newFrame < frame_;
    if (newFrame != frame_) {
        for (auto& layer : layers_) {
            if (wrapped) layer.movieLooped();
            layer.drawFrame(newFrame);
        }
    }

    const int oldFrame = std::exchange(frame_, newFrame);
    if (isJump) {
        // Not a hair short of the frame's start, or the next tiny advance would count as a whole loop.
        playTime_ = newFrame / frameRate_;
        if (playTime_ * frameRate_ < newFrame) playTime_ = std::nextafter(playTime_, duration());
        emitLabels(newFrame, 1);
    } else {
        // From frame 14 to 1 in a loop of 16 the count is 1 - 14 + 16 = 3: frames 15, 0 and 1.
        // However many loops the time spans, at most one is added.
        emitLabels(oldFrame + 1, newFrame - oldFrame + (wrapped ? numFrames_ : 0));
    }
}

void Movie::emitLabels(int firstFrame, int frameCount) {
    for (int frame = firstFrame; frame < firstFrame + frameCount; ++frame) {
        for (const auto& label : mold_->labels.at(frame % numFrames_)) {
            // A pending jump drops the labels not yet emitted, those of later frames included.
            if (pendingFrame_ != NO_FRAME) return;
            labelPassed.emit(label);
            if (label == LAST_FRAME) lastFrameReached.emit(*this);
        }
    }
}

}  // namespace reel
