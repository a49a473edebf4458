#pragma once

#include <memory>

#include "game/scenery/BackPlane.h"
#include "game/scenery/GarbagePlane.h"
#include "game/scenery/ParallaxPlane.h"

namespace platform {
class Juggler;
class ParticleSystem;
}  // namespace platform

namespace korvath {

struct LevelRow;

/// The planes of a level that are only there to be seen, from the back to the front.
///
/// The front plane also measures the mission: its x is the scroll position, and it stops at its end.
class Scenery {
public:
    /// No planes yet: a level is first made empty and then given its scenery.
    Scenery() = default;
    /// Builds the planes from the chapter's libraries. Their animated pieces play on `juggler`.
    Scenery(int levelNumber, const LevelRow& row, const std::shared_ptr<platform::Juggler>& juggler);

    void update(double time);

    std::shared_ptr<BackPlane> bgPlaneBack;
    std::shared_ptr<platform::Sprite> bgParticlePlane;
    std::shared_ptr<ParallaxPlane> bgPlaneMid;
    std::shared_ptr<GarbagePlane> bgPlaneRandom;
    std::shared_ptr<ParallaxPlane> bgPlaneFront;
    std::shared_ptr<ParallaxPlane> bgPlaneOver;  ///< drawn over the actors too

private:
    std::shared_ptr<platform::ParticleSystem> backPS_;
};

}  // namespace korvath
