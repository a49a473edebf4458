#pragma once

#include "config/rows/BehaviourRow.h"
#include "enemies/states/MStateAbstract.h"

namespace korvath {

/// One leg of a monster's flight, as a record of the behaviour table describes it.
class MStateFly final : public MStateAbstract {
public:
    MStateFly(Monster& monster, const FlyRecord& record);

    void update(double time) override;
    void onEnter() override;
    /// Takes the leg's acceleration off the velocity again.
    void onExit() override;
    /// Multiplies the velocity by the leg's acceleration.
    void accelerate();

private:
    void headFor(double radiansFromLeft);
    void followHero();

    const FlyRecord cfg_;
};

}  // namespace korvath
