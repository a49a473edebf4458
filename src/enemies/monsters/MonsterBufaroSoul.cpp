#include "enemies/monsters/MonsterBufaroSoul.h"

#include <cmath>
#include <numbers>

#include "vq/math/VQMath.h"

namespace korvath {
namespace {

constexpr double SLOWEST_START = -20;  ///< px/s
constexpr double FASTEST_START = -40;
constexpr double LIFT = -4;         ///< px/s, added each frame
constexpr double FADE_SPEED = 0.4;  ///< alpha a second
constexpr double FAINTEST_ALPHA = 0.02;
constexpr double SWAY_SPEED = std::numbers::pi / 2;  ///< rad/s
constexpr double SWAY_LIMIT = std::numbers::pi / 5;

}  // namespace

MonsterBufaroSoul::MonsterBufaroSoul(platform::TexturePtr texture)
    : Image(std::move(texture)), speedY_(vq::VQMath::randomNum(FASTEST_START, SLOWEST_START)), rotaSpeed_(SWAY_SPEED) {
    alignPivot();
}

void MonsterBufaroSoul::advanceTime(double time) {
    setAlpha(alpha() - FADE_SPEED * time);
    // Always back toward upright: a short frame may not bring it inside the limit again.
    if (std::abs(rotation()) >= SWAY_LIMIT) rotaSpeed_ = std::copysign(SWAY_SPEED, -rotation());
    setRotation(rotation() + rotaSpeed_ * time);
    speedY_ += LIFT;
    setY(y() + speedY_ * time);
    if (y() < -height() / 2 || alpha() <= FAINTEST_ALPHA) deleteMe();
}

}  // namespace korvath
