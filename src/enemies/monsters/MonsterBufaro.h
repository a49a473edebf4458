#pragma once

#include "enemies/Monster.h"

namespace korvath {

/// A slow, tough bomber whose soul floats off when it dies.
class MonsterBufaro final : public Monster {
public:
    void dieMyDarling() override;
};

}  // namespace korvath
