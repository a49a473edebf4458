#pragma once

#include "game/gadgets/LightningBolt.h"

namespace korvath {

/// The crackling line from a Hylocust to a monster that it shields.
class MonsterHylocustConnection final : public LightningBolt {};

}  // namespace korvath
