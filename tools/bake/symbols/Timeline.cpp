/*
 * Samples a motion once per frame into a list of poses for each layer, then replaces the layer's
 * keyframes with the few between which straight blending stays within tolerance. Layers and poses
 * are paired by index, so the layers must come in the order of the motion's poses.
 */
#include "bake/symbols/Timeline.h"

#include <algorithm>
#include <cmath>

namespace bake {

using platform::Pose;

namespace {

constexpr double PIXEL_TOLERANCE = 0.1;
/// For radians, scale and alpha.
constexpr double RATIO_TOLERANCE = 0.002;

// Rotations are compared as plain numbers, so a full turn counts as a difference and a spin is not
// taken for stillness.
bool isNear(const Pose& a, const Pose& b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) <= PIXEL_TOLERANCE &&
           std::max({std::abs(a.rotation - b.rotation), std::abs(a.scaleX - b.scaleX), std::abs(a.scaleY - b.scaleY),
                     std::abs(a.alpha - b.alpha)}) <= RATIO_TOLERANCE;
}

bool isStraight(const std::vector<Pose>& frames, int from, int to) {
    for (int i = from + 1; i < to; ++i) {
        // Adding 0.0 keeps the division from being an integer one: from frame 10 to 14, frame 11
        // lies at 0.25, not 0.
        if (!isNear(frames[i], frames[from].towards(frames[to], (i - from + 0.0) / (to - from)))) return false;
    }
    return true;
}

reel::KeyframeMold posed(reel::KeyframeMold keyframe, const Pose& pose) {
    keyframe.x += pose.x;
    keyframe.y += pose.y;
    keyframe.rotate(pose.rotation);
    keyframe.scaleX *= pose.scaleX;
    keyframe.scaleY *= pose.scaleY;
    // Unlike the other values, the pose's alpha replaces that of the rest instead of combining
    // with it.
    keyframe.alpha = std::clamp(pose.alpha, 0.0, 1.0);
    return keyframe;
}

std::vector<reel::KeyframeMold> keyframesOf(const reel::KeyframeMold& rest, const std::vector<Pose>& frames) {
    const int count = std::ssize(frames);
    const bool isStill = std::ranges::all_of(frames, [&](const Pose& pose) { return isNear(pose, frames.front()); });
    std::vector<reel::KeyframeMold> keyframes;
    for (int from = 0, to = 0; from < count; from = to) {
        // Each keyframe reaches as far as the line from it holds. For x at 0, 1, 2, 2, 2 they
        // start at frames 0, 2 and 4 and last 2, 2 and 1. A still layer gets a single one, where
        // this search would give it a second for the last frame.
        to = isStill ? count : from + 1;
        while (to + 1 < count && isStraight(frames, from, to + 1)) ++to;
        auto& keyframe = keyframes.emplace_back(posed(rest, frames[from]));
        keyframe.index = from;
        keyframe.duration = to - from;
    }
    return keyframes;
}

}  // namespace

void animate(std::vector<reel::LayerMold>& layers, const platform::Motion& motion) {
    // At least two frames, so that `intervals` is never zero in the division below.
    const int count = std::max<int>(std::lround(motion.duration * MOVIE_FRAME_RATE), 2);
    // A motion that runs once shows its end on the last frame; a loop's end is its first frame again.
    const int intervals = motion.loops ? count : count - 1;

    std::vector<std::vector<Pose>> frames(layers.size());
    std::vector<Pose> poses(layers.size());
    for (int frame = 0; frame < count; ++frame) {
        motion.sample(motion.duration * frame / intervals, poses);
        for (std::size_t i = 0; i < layers.size(); ++i) frames[i].push_back(poses[i]);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].keyframes = keyframesOf(layers[i].keyframes.front(), frames[i]);
    }
}

}  // namespace bake
