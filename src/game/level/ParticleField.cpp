/*
 * Runs the level's particle effects and thins out new ones when frames come too slowly.
 * measureFrame sets the multiplier from the average of 60 frames, and add applies it once to a
 * system's particle cap, so effects already running keep theirs. update then drops each system
 * that has stopped emitting and has no particles left.
 */
#include "game/level/ParticleField.h"

#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/particles/ParticleSystem.h"

namespace korvath {

using platform::ParticleSystem;

namespace {

constexpr int FRAMES_PER_CHECK = 60;
constexpr double FRAMERATE_LOW = 30;
constexpr double FRAMERATE_NORMAL = 55;
// Particles are cut quickly and come back slowly, so that the frame rate does not swing.
constexpr double STEP_DOWN = 0.1;
constexpr double STEP_UP = 0.01;
// Nine cuts in a row lead from 1 to about 0.1, where a tenth is refused. The bound lies slightly
// above 0.1 so that floating-point rounding cannot let that cut through.
constexpr double LOWEST_TO_CUT = 0.11;

}  // namespace

std::shared_ptr<ParticleSystem> ParticleField::startEffect(std::string_view effect, std::string_view texture,
                                                           platform::Point point, double seconds) {
    auto system = Config::getParticleSystem(effect, texture);
    if (!system) return nullptr;

    system->setEmitter(point.x, point.y);
    system->start(seconds);
    return system;
}

void ParticleField::add(std::shared_ptr<ParticleSystem> system) {
    if (!system) return;
    // The cast rounds down: a cap of 25 at a multiplier of 0.5 becomes 12.
    system->setMaxNumParticles(static_cast<int>(system->maxNumParticles() * particlesMultiplier_));
    particlesList_.push_back(level_.effectsPlane->addChild(std::move(system)));
}

void ParticleField::remove(ParticleSystem& system) {
    discard(particlesList_, system);
}

std::shared_ptr<ParticleSystem> ParticleField::emit(std::string_view effect, std::string_view texture,
                                                    platform::Point point, double seconds) {
    auto system = startEffect(effect, texture, point, seconds);
    add(system);
    return system;
}

void ParticleField::measureFrame(double time) {
    totalTime_ += time;
    if (++frameCount_ < FRAMES_PER_CHECK) return;

    // 60 frames in 2.4 s make 25 fps and a cut; in 1.5 s they make 40, between the two limits, and
    // nothing changes.
    const double framerate = frameCount_ / totalTime_;
    if (framerate < FRAMERATE_LOW && particlesMultiplier_ > LOWEST_TO_CUT) {
        particlesMultiplier_ -= STEP_DOWN;
    } else if (framerate >= FRAMERATE_NORMAL) {
        particlesMultiplier_ = std::min(particlesMultiplier_ + STEP_UP, 1.0);
    }
    frameCount_ = 0;
    totalTime_ = 0;
}

void ParticleField::update(double time) {
    forEachBackwards(particlesList_, [&](ParticleSystem& system) {
        system.advanceTime(time);
        if (!system.isEmitting() && system.numParticles() == 0) level_.removeParticle(system);
    });
}

}  // namespace korvath
