/*
 * Builds a character with the original's armature and a weapon of its own, flies it to its lane by
 * tween, and steers and fires along that lane until die() fades it out. Firing starts with
 * whichever comes first: the end of the flight, or an update that finds the clone near its lane.
 */
#include "game/companions/CompBlastorClone.h"

#include "app/Vars.h"
#include "game/FactoryMonsters.h"
#include "game/GamePlay.h"
#include "game/weapons/Weapon.h"
#include "progression/CharProperties.h"
#include "vq/math/VQMath.h"

namespace korvath {

using platform::Ease;

CompBlastorClone::CompBlastorClone(const CharProperties& blastor, std::string_view weaponId) {
    constexpr double AGILITY = 0.8;  ///< of the original's
    maxSpeedY = AGILITY * blastor.speedMax;
    maxAccelerationY = AGILITY * blastor.speedAcc;
    FactoryMonsters::addCharArmature(*this, blastor.name);
    weapon = std::make_unique<Weapon>(*this, weaponId);
}

void CompBlastorClone::flyIn(platform::Point place, double seconds) {
    destinationY_ = place.y;
    setAlpha(0.3);
    setScale(0.2);
    Vars::game->juggler->tween(this, seconds, Ease::InOut)
        .moveTo(place.x, place.y)
        .alpha(1)
        .scale(1)
        .rotation(2 * std::numbers::pi)
        .onComplete(this, [this] { startShooting(); });
}

void CompBlastorClone::onUpdate(double time) {
    steerTo(destinationY_);
    animateFlight(isNear(destinationY_));
    if (isNear(destinationY_)) startShooting();
    CharacterAbstract::onUpdate(time);
}

void CompBlastorClone::die() {
    setFiring(false);
    // A flight still under way has to be dropped, or its end would switch the firing back on while
    // the clone fades. CompBlastor clears its list after this call, so onUpdate() doesn't switch
    // it on either.
    Vars::game->juggler->removeTweens(this);
    Vars::game->juggler->tween(this, vq::VQMath::randomNum(0.4, 0.8), Ease::Out).alpha(0).x(0).onComplete(this, [this] {
        dispose();
    });
}

}  // namespace korvath
