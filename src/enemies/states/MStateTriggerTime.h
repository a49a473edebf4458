#pragma once

#include "enemies/Monster.h"
#include "enemies/states/MStateTrigger.h"

namespace korvath {

/// Fires once the monster has spent as many seconds in the state as its parameter names.
class MStateTriggerTime final : public MStateTrigger {
public:
    using MStateTrigger::MStateTrigger;

private:
    bool isMet(double time) override { return (parameter -= time) <= 0; }
};

}  // namespace korvath
