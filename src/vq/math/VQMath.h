#pragma once

#include <numbers>

namespace vq {

/// Ranges, chance and interpolation. The two bounds of a range may come in either order.
class VQMath {
public:
    /// Both ends are included.
    static bool isInRange(double x, double r1, double r2);

    /// Uniform from the lower bound, included, to the upper, excluded.
    static double randomNum(double r1, double r2);
    /// `randomNum` cut toward zero: `randomInt(0, 3)` is 0, 1 or 2.
    static int randomInt(double r1, double r2);
    /// Uniform between `-spread` and `spread`.
    static double randomSpread(double spread) { return randomNum(-spread, spread); }
    static bool randomBool();
    /// True with the given chance, 0 to 1.
    static bool randomProb(double chance);

    static bool equalApprox(double a, double b, double tolerance = 0.00001);
    /// Maps `value` from the range a1..a2 onto b1..b2, without clamping.
    static double remap(double value, double a1, double a2, double b1, double b2);
    static double lerp(double r1, double r2, double t = 0.5) { return r1 + t * (r2 - r1); }
    static constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
};

}  // namespace vq
