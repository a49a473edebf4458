#pragma once

#include <string_view>

#include "game/actors/CharacterAbstract.h"

namespace korvath {

/// A short-lived copy of Blastor that holds one lane and fires along it, whether or not there is a target.
class CompBlastorClone final : public CharacterAbstract {
public:
    CompBlastorClone(const CharProperties& blastor, std::string_view weaponId);

    /// Grows and spins from where it is to `place`, whose height becomes its lane.
    void flyIn(platform::Point place, double seconds);
    void onUpdate(double time) override;
    void startShooting() { setFiring(true); }
    /// Fades away to the left and disposes itself.
    void die();

private:
    double destinationY_ = 0;
};

}  // namespace korvath
