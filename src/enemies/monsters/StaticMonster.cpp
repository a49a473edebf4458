/*
 * Replaces a horizontal speed of zero with the front plane's scroll on activation; any other speed
 * stays.
 */
#include "enemies/monsters/StaticMonster.h"

#include "app/Vars.h"
#include "game/GamePlay.h"

namespace korvath {

void StaticMonster::onActivation() {
    if (speed.x() == 0) speed.setX(-Vars::game->bgSpeedFront);
}

}  // namespace korvath
