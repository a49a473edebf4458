/*
 * Puts the bounds of a range in order before using them, and makes random values by stretching
 * Random::next() over the range.
 */
#include "vq/math/VQMath.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Random.h"

namespace vq {

using platform::Random;

bool VQMath::isInRange(double x, double r1, double r2) {
    return std::min(r1, r2) <= x && x <= std::max(r1, r2);
}

double VQMath::randomNum(double r1, double r2) {
    return lerp(std::min(r1, r2), std::max(r1, r2), Random::next());
}

int VQMath::randomInt(double r1, double r2) {
    return static_cast<int>(randomNum(r1, r2));
}

bool VQMath::randomBool() {
    return Random::next() > 0.5;
}

bool VQMath::randomProb(double chance) {
    return Random::next() < chance;
}

bool VQMath::equalApprox(double a, double b, double tolerance) {
    return std::abs(a - b) <= std::abs(tolerance);
}

double VQMath::remap(double value, double a1, double a2, double b1, double b2) {
    // The fraction covered of a1..a2 is applied to b1..b2: 5 in 0..10 maps to 150 in 100..200. It
    // needs a1 and a2 to differ.
    return lerp(b1, b2, (value - a1) / (a2 - a1));
}

}  // namespace vq
