/*
 * Leaves a drifting copy of one bone's picture where the dying monster showed it, then runs the
 * ordinary death.
 */
#include "enemies/monsters/MonsterBufaro.h"

#include "app/Vars.h"
#include "enemies/monsters/MonsterBufaroSoul.h"
#include "game/GamePlay.h"
#include "platform/display/Image.h"

namespace korvath {

void MonsterBufaro::dieMyDarling() {
    if (const auto picture = bonePicture("mon_buf_soul_nodeath")) {
        // Measured in the parent's coordinates, and ahead of the base call, while the monster has
        // yet to die.
        const platform::Rectangle place = picture->getBounds(parent());
        const auto soul = Vars::game->monsterPlane->emplaceChild<MonsterBufaroSoul>(picture->texture());
        soul->setPosition(place.x, place.y);
        soul->setScale(scaleX());
        Vars::game->juggler->add(soul);
    }
    Monster::dieMyDarling();
}

}  // namespace korvath
