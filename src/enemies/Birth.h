#pragma once

#include <string_view>

#include "platform/geom/Point.h"

namespace korvath {

/// Adds a monster to the level as a speck at `from`, which grows to its size in `seconds` while it moves to `to`.
void giveBirth(std::string_view monsterId, platform::Point from, platform::Point to, double seconds);

}  // namespace korvath
