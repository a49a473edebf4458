#pragma once

#include <memory>
#include <string_view>

#include "enemies/states/MStateTrigger.h"

namespace korvath {

class Monster;

/// One step of a monster's behaviour, with the triggers that lead on to the next step or back to the last.
///
/// The monster owns its whole chain of states and outlives them.
class MStateAbstract {
public:
    explicit MStateAbstract(Monster& monster) : slave(monster) {}
    virtual ~MStateAbstract() = default;

    /// Follows the first trigger that fires.
    virtual void update(double time);
    /// Arms the triggers anew.
    virtual void onEnter();
    virtual void onExit() {}
    /// Hands the monster over to `target`, whose way back then leads here. Without a target the monster stays.
    void setAnotherState(const std::shared_ptr<MStateAbstract>& target);

    Monster& slave;
    std::weak_ptr<MStateAbstract> nextState;
    std::weak_ptr<MStateAbstract> prevState;
    std::unique_ptr<MStateTrigger> triggerNext;  ///< either may be null
    std::unique_ptr<MStateTrigger> triggerPrev;
    std::string_view animationId;
};

}  // namespace korvath
