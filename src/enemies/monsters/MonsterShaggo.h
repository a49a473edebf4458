#pragma once

#include "enemies/Monster.h"

namespace korvath {

/// The common biter. It is a class of its own only because sounds and achievements tell monsters apart by class.
class MonsterShaggo final : public Monster {};

}  // namespace korvath
