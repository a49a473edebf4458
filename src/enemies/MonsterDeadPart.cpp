/*
 * Moves one piece of debris by a fixed step on each frame until it drops below the stage or grows
 * too faint. The constructor either takes the given speed or draws a random motion.
 */
#include "enemies/MonsterDeadPart.h"

#include <cmath>
#include <numbers>

#include "config/WorldConstants.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

using vq::VQMath;

// All of these act once a frame.
constexpr double GRAVITY = 0.2;
constexpr double DRAG = 0.98;
constexpr double MAX_SIDE_SPEED = 5;
constexpr double MAX_RISE = 6;
constexpr double MAX_FALL = 2;
constexpr double MAX_SPIN = std::numbers::pi / 16;
constexpr double MAX_SCALE_DRIFT = 0.007;

constexpr double FAINTEST_ALPHA = 0.1;

}  // namespace

MonsterDeadPart::MonsterDeadPart(platform::DisplayObjectPtr image, std::optional<vq::Vec2> startSpeed)
    : image_(addChild(std::move(image))) {
    if (startSpeed) {
        speed = *startSpeed;
    } else {
        tumble();
    }
}

void MonsterDeadPart::tumble() {
    speed = {VQMath::randomSpread(MAX_SIDE_SPEED), VQMath::randomNum(-MAX_RISE, MAX_FALL)};
    rotaSpeed = VQMath::randomSpread(MAX_SPIN);
    scaleSpeed = VQMath::randomSpread(MAX_SCALE_DRIFT);
    image_->setRotation(VQMath::randomSpread(std::numbers::pi));
}

void MonsterDeadPart::advanceTime(double /*time*/) {
    // Drag slows only the sideways speed, while gravity adds to the fall without limit: a rise of
    // 6 is used up after 30 frames.
    speed = {speed.x() * DRAG, speed.y() + GRAVITY};
    setPosition(x() + speed.x(), y() + speed.y());
    image_->setScale(image_->scaleY() + scaleSpeed);
    image_->setRotation(image_->rotation() + rotaSpeed);
    // At the largest drift, 0.007, a piece is gone after about 129 frames; without drift it
    // doesn't fade and goes only at the bottom edge.
    setAlpha(alpha() - std::abs(scaleSpeed));
    if (y() >= WorldConstants::STAGE_HEIGHT || alpha() < FAINTEST_ALPHA) deleteMe();
}

}  // namespace korvath
