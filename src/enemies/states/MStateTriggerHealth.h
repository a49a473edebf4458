#pragma once

#include "enemies/Monster.h"
#include "enemies/states/MStateTrigger.h"

namespace korvath {

/// Fires once the monster is down to the share of its health that its parameter names.
class MStateTriggerHealth final : public MStateTrigger {
public:
    using MStateTrigger::MStateTrigger;

private:
    bool isMet(double /*time*/) override { return slave.hp / slave.hpMax <= parameter; }
};

}  // namespace korvath
