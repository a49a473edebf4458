#pragma once

#include "enemies/bosses/MBSatellite.h"

namespace korvath {

/// One of the three that circle Agmon, as its children on the display. It has hit points of its own.
class MBAgmonSatellite final : public MBSatellite {
public:
    void onHit(double hitHp) override;
    /// Puts it on its orbit, `radians` clockwise from Agmon's right.
    void setOrbit(double radians, double distance);
    double currentAngle() const { return currentAngle_; }

private:
    platform::Point healthBarPlace() const override { return topCenter(); }
    void onDieAnimationDone() override;

    double currentAngle_ = 0;
};

}  // namespace korvath
