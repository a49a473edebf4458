#include "platform/animation/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Each family of curves is given by its ease-in member; the other three are mirrored and joined from it.
using Curve = double (*)(double);

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    constexpr double OVERSHOOT = 1.70158;  // ten percent
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double elastic(double t) {
    constexpr double PERIOD = 0.3;
    if (t <= 0) return 0;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / PERIOD);
}

/// A dropped ball, seen backwards: a fall of one time unit, then hops each half as long as the one before.
double bounce(double t) {
    constexpr double TIME_UNITS = 2.75;
    const double time = (1 - t) * TIME_UNITS;
    const auto hop = [time](double apex, double halfLength) {
        return halfLength * halfLength - (time - apex) * (time - apex);
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 0.5);
    if (time < 2.5) return hop(2.25, 0.25);
    return hop(2.625, 0.125);
}

double out(Curve in, double t) {
    return 1 - in(1 - t);
}
double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}
double outIn(Curve in, double t) {
    return t < 0.5 ? out(in, 2 * t) / 2 : 0.5 + in(2 * t - 1) / 2;
}

}  // namespace

double ease(Ease curve, double ratio) {
    if (ratio <= 0) return 0;
    if (ratio >= 1) return 1;
    // clang-format off
    switch (curve) {
        case Ease::Linear:       return ratio;
        case Ease::In:           return cubic(ratio);
        case Ease::Out:          return out(cubic, ratio);
        case Ease::InOut:        return inOut(cubic, ratio);
        case Ease::OutIn:        return outIn(cubic, ratio);
        case Ease::InBack:       return back(ratio);
        case Ease::OutBack:      return out(back, ratio);
        case Ease::InOutBack:    return inOut(back, ratio);
        case Ease::OutInBack:    return outIn(back, ratio);
        case Ease::InElastic:    return elastic(ratio);
        case Ease::OutElastic:   return out(elastic, ratio);
        case Ease::InOutElastic: return inOut(elastic, ratio);
        case Ease::OutInElastic: return outIn(elastic, ratio);
        case Ease::InBounce:     return bounce(ratio);
        case Ease::OutBounce:    return out(bounce, ratio);
        case Ease::InOutBounce:  return inOut(bounce, ratio);
        case Ease::OutInBounce:  return outIn(bounce, ratio);
    }
    // clang-format on
    return ratio;
}

}  // namespace platform
