#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "game/level/SharedList.h"
#include "platform/geom/Point.h"

namespace platform {
class ParticleSystem;
}

namespace korvath {

class GamePlay;

/// A level's particle effects. On a device that cannot keep up, new effects get fewer particles.
class ParticleField {
public:
    explicit ParticleField(GamePlay& level) : level_(level) {}

    /// The named effect, emitting at `point` but not yet in any level. Null if there is no such effect.
    static std::shared_ptr<platform::ParticleSystem> startEffect(std::string_view effect, std::string_view texture,
                                                                 platform::Point point, double seconds);

    void add(std::shared_ptr<platform::ParticleSystem> system);
    void remove(platform::ParticleSystem& system);
    /// Starts the effect and adds it.
    std::shared_ptr<platform::ParticleSystem> emit(std::string_view effect, std::string_view texture,
                                                   platform::Point point,
                                                   double seconds = std::numeric_limits<double>::infinity());
    /// Takes note of a frame's real duration, and now and then adapts the multiplier to the frame rate.
    void measureFrame(double time);
    void update(double time);
    void clear() { particlesList_.clear(); }

    const SharedList<platform::ParticleSystem>& list() const { return particlesList_; }
    /// The factor, from about 0.1 to 1, on the particle cap of each new system.
    double particlesMultiplier() const { return particlesMultiplier_; }

private:
    GamePlay& level_;
    SharedList<platform::ParticleSystem> particlesList_;
    double particlesMultiplier_ = 1;
    int frameCount_ = 0;
    double totalTime_ = 0;
};

}  // namespace korvath
