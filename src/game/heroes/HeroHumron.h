#pragma once

#include "game/heroes/Hero.h"

namespace korvath {

/// The all-round hero: a fast gun whose salvos widen with fire power.
class HeroHumron final : public Hero {};

}  // namespace korvath
