#include "enemies/bosses/MBSatellite.h"

#include "app/Vars.h"
#include "game/GamePlay.h"

namespace korvath {

void MBSatellite::initSatellite(std::string_view armatureName, std::string_view firstState) {
    speed.zero();
    attachArmature(armatureName);
    joinSkeletonClock();
    display()->alignPivot();
    visualStateCurrent.clear();
    setSatState(firstState);
}

void MBSatellite::setSatState(std::string_view name) {
    if (isDead) return;
    satState = name;
    playStateArmature();
}

void MBSatellite::playStateArmature(double fadeTime) {
    if (!isDead) playArmature(satState, fadeTime);
}

void MBSatellite::dieMyDarling() {
    // It falls where it is struck, as a monster does, not at the end of whatever move it was making.
    Vars::game->juggler->removeTweens(this);
    isDead = true;
    playDeath(1);
}

}  // namespace korvath
