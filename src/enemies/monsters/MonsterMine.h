#pragma once

#include "enemies/monsters/StaticMonster.h"

namespace korvath {

/// Goes off the moment the hero touches it; dying this way earns the player nothing.
class MonsterMine final : public StaticMonster {
public:
    MonsterMine() { deathAnimationFadeTime = 0.05; }

    void onCloseAttack() override { explodeOnHero("sfx_little_monsters_mine_exploded"); }
};

}  // namespace korvath
