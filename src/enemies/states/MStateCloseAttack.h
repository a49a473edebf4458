#pragma once

#include "enemies/states/MStateAbstract.h"

namespace korvath {

class MStateFly;

/// A bite, which suspends a fly state and lands when its animation stops.
///
/// The flight then goes on where it left off: it is not entered anew, so it keeps its heading and its triggers.
class MStateCloseAttack final : public MStateAbstract {
public:
    MStateCloseAttack(Monster& monster, std::shared_ptr<MStateFly> flight);

    void update(double time) override;
    void onEnter() override;
    void onExit() override;

private:
    std::shared_ptr<MStateFly> flight_;
};

}  // namespace korvath
