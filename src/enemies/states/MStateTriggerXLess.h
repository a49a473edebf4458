#pragma once

#include "enemies/Monster.h"
#include "enemies/states/MStateTrigger.h"

namespace korvath {

/// Fires once the monster is left of the x that its parameter names.
class MStateTriggerXLess final : public MStateTrigger {
public:
    using MStateTrigger::MStateTrigger;

private:
    bool isMet(double /*time*/) override { return slave.x() < parameter; }
};

}  // namespace korvath
