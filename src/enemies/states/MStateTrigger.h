#pragma once

#include "config/rows/BehaviourRow.h"

namespace korvath {

class Monster;

/// The condition that ends a behaviour state: a place, a time or a share of health. It fires once until it is reset.
class MStateTrigger {
public:
    /// Without a type, or with a parameter of 0, it never fires.
    explicit MStateTrigger(TriggerType type = TriggerType::None, double parameter = 0);

    bool updateAndCheck(const Monster& monster, double time);
    void reset();

private:
    bool isMet(const Monster& monster, double time);

    TriggerType type_;
    double parameterDefault_;
    double parameter_;  ///< a time counts down
    bool triggered_ = false;
};

}  // namespace korvath
