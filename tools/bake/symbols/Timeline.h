#pragma once

#include <vector>

#include "platform/skeleton/Motion.h"
#include "reel/mold/LayerMold.h"

namespace bake {

inline constexpr double MOVIE_FRAME_RATE = 60;

/// Sets layers that have one keyframe each, their rest, in motion, with as few keyframes as follow it closely.
void animate(std::vector<reel::LayerMold>& layers, const platform::Motion& motion);

}  // namespace bake
