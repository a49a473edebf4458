#pragma once

#include "enemies/Monster.h"

namespace korvath {

/// Dives at the hero and bursts on contact; dying this way earns the player nothing.
class MonsterHelus final : public Monster {
public:
    void onCloseHeroDamage() override { explodeOnHero("sfx_little_monsters_Helus_kamikaze_explosion"); }
};

}  // namespace korvath
