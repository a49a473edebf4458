/*
 * Plays one layer of a movie by showing, for each frame, the display object of the keyframe in
 * force. The constructor makes the objects up front and adds them to the movie hidden; drawFrame
 * then moves the keyframe index on, swaps the visible object when it changes, and places it. The
 * displays run parallel to the mold's keyframes, so one index serves both. The layer keeps a
 * pointer to its mold, which must outlive it.
 */
#include "reel/display/Layer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/system/Console.h"
#include "reel/display/Library.h"
#include "reel/display/Movie.h"
#include "reel/mold/LayerMold.h"

namespace reel {

namespace {

/// Blends steady progress with a quadratic curve, which starts slowly for a positive `ease` and ends slowly otherwise.
double eased(double progress, double ease) {
    // Halfway through, an ease of 1 gives 0.25, an ease of -1 gives 0.75, and an ease of 0.5 gives
    // the mean of curve and steady progress, 0.375.
    const double curve = ease < 0 ? 1 - (1 - progress) * (1 - progress) : progress * progress;
    const double strength = std::abs(ease);
    return strength * curve + (1 - strength) * progress;
}

}  // namespace

Layer::Layer(Movie& movie, const LayerMold& mold, const Library& library, bool flipbook) : mold_(&mold) {
    if (mold.keyframes.empty()) {
        throw std::runtime_error(fmt::format("Layer '{}' of movie '{}' has no keyframes", platform::excerpt(mold.name),
                                             platform::excerpt(movie.name())));
    }
    // A layer without content still leaves a named sprite in the movie, but displays_ stays empty,
    // which the other methods take as having nothing to draw.
    if (!flipbook && std::ranges::all_of(mold.keyframes, &KeyframeMold::isEmpty)) {
        movie.emplaceChild<platform::Sprite>()->setName(mold.name);
        return;
    }

    const KeyframeMold* previous = nullptr;
    for (const auto& keyframe : mold.keyframes) {
        // Neighbouring keyframes with the same symbol share one object, so a nested movie plays on
        // across them. Only the direct predecessor is compared: the symbols A, A, B, A make three
        // objects.
        if (previous && previous->ref == keyframe.ref) {
            displays_.push_back(displays_.back());
        } else {
            displays_.push_back(keyframe.ref ? library.createDisplayObject(*keyframe.ref)
                                             : std::make_shared<platform::Sprite>());
            movie.addChild(displays_.back())->setVisible(false);
        }
        previous = &keyframe;
    }
    switchTo(displays_.front());
    currentDisplay_->setVisible(true);
}

void Layer::drawFrame(int frame) {
    if (displays_.empty()) return;
    const auto& keyframes = mold_->keyframes;
    // Past its last frame the layer hides, while the rest of the movie may still be running.
    if (frame >= mold_->frames()) {
        currentDisplay_->setVisible(false);
        keyframeIndex_ = keyframes.size() - 1;
        return;
    }

    while (keyframeIndex_ + 1 < keyframes.size() && keyframes[keyframeIndex_ + 1].index <= frame) ++keyframeIndex_;
    const bool isNewDisplay = displays_[keyframeIndex_] != currentDisplay_;
    if (isNewDisplay) switchTo(displays_[keyframeIndex_]);
    placeDisplay(frame);
    // The nested movie is told after it has been placed, so it finds itself in its new position.
    // The local pointer keeps it alive during the call.
    if (const auto movie = isNewDisplay ? currentMovie_ : nullptr) movie->addedToLayer();
}

void Layer::advanceTime(double dt) {
    if (const auto movie = currentMovie_) movie->advanceTime(dt);
}

void Layer::expandBounds(const platform::Matrix& matrix, platform::Rectangle& bounds) const {
    if (displays_.empty() || mold_->keyframes[keyframeIndex_].isEmpty()) return;
    const auto shown = currentDisplay_->boundsUnder(currentDisplay_->transformationMatrix().then(matrix));
    // Empty bounds are replaced rather than united, so their own position does not stretch the
    // result.
    bounds = bounds.isEmpty() ? shown : bounds.united(shown);
}

void Layer::dispose() {
    displays_.clear();
    currentDisplay_.reset();
    currentMovie_.reset();
}

void Layer::switchTo(const platform::SpritePtr& display) {
    if (currentDisplay_) {
        // The old object gives up the name first, so that only the object on show carries the
        // layer's name.
        currentDisplay_->setName({});
        currentDisplay_->setVisible(false);
    }
    currentDisplay_ = display;
    currentMovie_ = std::dynamic_pointer_cast<Movie>(display);
    display->setName(mold_->name);
}

void Layer::placeDisplay(int frame) {
    const auto& from = mold_->keyframes[keyframeIndex_];
    // The last keyframe has nothing to move towards, and the test for a positive duration prevents
    // a division by zero below.
    const bool isTweening = from.tweened && from.duration > 0 && keyframeIndex_ + 1 < mold_->keyframes.size();
    const auto& to = isTweening ? mold_->keyframes[keyframeIndex_ + 1] : from;
    const double progress = isTweening ? eased(static_cast<double>(frame - from.index) / from.duration, from.ease) : 0;
    const auto between = [&](double KeyframeMold::*value) {
        // Without a tween both ends are the same keyframe and the value is unchanged. With x going
        // from 10 to 30 and no ease, frame 5 of 10 gives 20.
        return from.*value + (to.*value - from.*value) * progress;
    };

    auto& display = *currentDisplay_;
    display.setPosition(between(&KeyframeMold::x), between(&KeyframeMold::y));
    display.setScaleX(between(&KeyframeMold::scaleX));
    display.setScaleY(between(&KeyframeMold::scaleY));
    display.setSkewX(between(&KeyframeMold::skewX));
    display.setSkewY(between(&KeyframeMold::skewY));
    display.setAlpha(between(&KeyframeMold::alpha));
    // Pivot and visibility are not blended; they hold until the next keyframe.
    display.setPivotX(from.pivotX);
    display.setPivotY(from.pivotY);
    display.setVisible(from.visible);
}

}  // namespace reel
