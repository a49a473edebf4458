#pragma once

#include "enemies/monsters/Emplacement.h"

namespace korvath {

/// A mortar on the floor. Placed more or less upside down, it hangs from the ceiling and fires downward.
class MonsterCannon final : public Emplacement {
public:
    void onActivation() override;
};

}  // namespace korvath
