/*
 * Computes the poses of all parts at a given time. `Motion::sample` resets them, turns the time
 * into a progress of 0 to 1, and lets each track add to or multiply one channel, so several tracks
 * may act on the same part.
 */
#include "platform/skeleton/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

double valueBetweenKeys(const Track& track, double at) {
    const auto next = std::ranges::upper_bound(track.keys, at, {}, &Track::Key::at);
    // Before the first key its value holds, as the last key's does after the end.
    if (next == track.keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == track.keys.end() || track.shape == Track::Shape::Step) return last.value;

    // The next key lies strictly after `at`, so the divisor is above 0. With keys 10 at 0.2 and 20
    // at 0.6, 0.3 gives 0.25, thus 12.5 if linear.
    const double ratio = (at - last.at) / (next->at - last.at);
    return std::lerp(last.value, next->value, track.shape == Track::Shape::Eased ? smoothStep(ratio) : ratio);
}

}  // namespace

double smoothStep(double ratio) {
    return ratio * ratio * (3 - 2 * ratio);
}

Pose Pose::towards(const Pose& other, double ratio) const {
    return {std::lerp(x, other.x, ratio),
            std::lerp(y, other.y, ratio),
            std::lerp(rotation, other.rotation, ratio),
            std::lerp(scaleX, other.scaleX, ratio),
            std::lerp(scaleY, other.scaleY, ratio),
            std::lerp(alpha, other.alpha, ratio)};
}

void Track::apply(double progress, Pose& pose) const {
    const double turns = progress * cycles + phase;
    double at = turns - std::floor(turns);
    if (at == 0 && progress >= 1) at = 1;  // the end of the last cycle, not the start of another

    const bool isWave = shape == Shape::Wave;
    const double value =
        isWave ? keys.front().value * std::sin(2 * std::numbers::pi * at) : valueBetweenKeys(*this, at);
    // A wave swings a factor around 1: a key of 0.1 scales between 0.9 and 1.1.
    const double factor = isWave ? 1 + value : value;
    switch (channel) {
        case Channel::X: pose.x += value; break;
        case Channel::Y: pose.y += value; break;
        case Channel::Rotation: pose.rotation += value; break;
        case Channel::ScaleX: pose.scaleX *= factor; break;
        case Channel::ScaleY: pose.scaleY *= factor; break;
        case Channel::Alpha: pose.alpha *= factor; break;
    }
}

void Motion::sample(double time, std::vector<Pose>& poses) const {
    std::ranges::fill(poses, Pose());
    // A loop wraps, so 5 s into a 2 s loop is 0.5; other motions stay at their end.
    const double progress = duration <= 0 ? 1 : loops ? std::fmod(time / duration, 1) : std::min(time / duration, 1.0);
    for (const auto& track : tracks) track.apply(progress, poses[track.part]);
}

}  // namespace platform
