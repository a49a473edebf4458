#pragma once

#include "game/heroes/Hero.h"

namespace korvath {

/// The nimble hero, whose slow bombs blast everything near the monster they strike.
class HeroSyrinx final : public Hero {};

}  // namespace korvath
