/*
 * Draws one random depth for a piece and derives its speed, opacity and size from it, then moves
 * it in straight lines.
 */
#include "game/scenery/GarbagePiece.h"

#include "config/Config.h"
#include "vq/math/VQMath.h"

namespace korvath {

using vq::VQMath;

GarbagePiece::GarbagePiece(std::shared_ptr<platform::DisplayObject> picture, double frontSpeed) {
    addChild(std::move(picture));
    alignPivot();
    setPosition(Config::STAGE_WIDTH + width(), VQMath::randomNum(0, Config::STAGE_HEIGHT));

    // At depth 0.5 a piece has at least half the front speed, half the size and a lower alpha
    // limit of 0.25.
    const double depth = VQMath::randomNum(Config::levelBgGarbageDepthMin, 1);
    speedX_ = frontSpeed * (1 + VQMath::randomNum(0, Config::levelBgGarbageSpeedDeviationX)) * depth;
    speedY_ = VQMath::randomSpread(2 * Config::levelBgGarbageSpeedDeviationY);
    speedR_ = VQMath::randomSpread(Config::levelBgGarbageRotationSpeedMax);
    setAlpha(VQMath::randomNum(depth / 2, Config::levelBgGarbageAlphaMax));
    setScale(depth + VQMath::randomNum(0, Config::levelBgGarbageScaleDeviation));
}

void GarbagePiece::drift(double time) {
    setPosition(x() - speedX_ * time, y() - speedY_ * time);
    setRotation(rotation() - speedR_ * time);
}

bool GarbagePiece::hasLeftTheStage() const {
    // The first test is there for speed: it spares measuring the width of pieces still on the
    // stage.
    return x() < 0 && x() < -width();
}

}  // namespace korvath
