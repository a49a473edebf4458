#include "enemies/bosses/MBAgmonSatellite.h"

#include <cmath>
#include <numbers>

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "sound/SoundManager.h"

namespace korvath {

void MBAgmonSatellite::onHit(double hitHp) {
    if (isDead || hitHp == 0) return;
    AbstractInteractive::onHit(hitHp);  // NOLINT: a monster's version would pay the player for the kill
    if (isDead) {
        Vars::soundManager->playFxSoundBossKilled(*this);
        dieMyDarling();
    } else {
        showHealth();
        playHitAnimation();
    }
}

void MBAgmonSatellite::setOrbit(double radians, double distance) {
    currentAngle_ = std::fmod(radians, 2 * std::numbers::pi);
    setPosition(platform::Point::polar(distance, currentAngle_));
    placeHealthBar();
}

void MBAgmonSatellite::onDieAnimationDone() {
    // It leaves Agmon first, so that its debris falls through the level and does not ride along with the boss.
    const auto& plane = Vars::game->monsterPlane;
    setTransformationMatrix(getTransformationMatrix(plane.get()));
    plane->addChild(sharedAs<MBAgmonSatellite>());
    MBSatellite::onDieAnimationDone();
}

}  // namespace korvath
