#pragma once

#include "enemies/bosses/MBSatellite.h"

namespace korvath {

/// The mite that darts about Kaylus. It has no hit points: what strikes it hurts Kaylus.
class MBKaylusSatellite final : public MBSatellite {
public:
    void onHit(double /*hitHp*/) override {}
};

}  // namespace korvath
