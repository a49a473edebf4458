#pragma once

namespace platform {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    OutIn,
    InBack,
    OutBack,
    InOutBack,
    OutInBack,
    InElastic,
    OutElastic,
    InOutElastic,
    OutInElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    OutInBounce,
};

/// How far along a change is when `ratio` of its time has passed: 0 at 0 and 1 at 1.
double ease(Ease curve, double ratio);

}  // namespace platform
