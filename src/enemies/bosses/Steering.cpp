#include "enemies/bosses/Steering.h"

#include "vq/math/VQMath.h"

namespace korvath {

void Steering::steer(double& position, double& speed) {
    if (vq::VQMath::randomProb(changeProbability)) drawTarget();

    // It never brakes: going faster than the target, in the target's direction, is fine.
    if (target >= 0 && speed < target) speed += step;
    if (target < 0 && speed > target) speed -= step;

    if (position >= low && position <= high) return;
    position = position < low ? low : high;
    speed = 0;
    if (turnsAtBounds) drawTarget();
}

void Steering::drawTarget() {
    target = vq::VQMath::randomSpread(maxTarget);
}

}  // namespace korvath
