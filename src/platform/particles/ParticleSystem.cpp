/*
 * Simulates and draws a stream of short-lived particles. `advanceTime` moves the living, removes
 * the dead and then lets `emit` add new ones, which `newParticle` rolls from the configuration and
 * `move` brings up to date. Position and speed are kept from step to step, while size, rotation
 * and colour are worked out in `render` from the particle's age. `emissionLeft_` holds the seconds
 * of emission to come, and `owed_` carries the unfinished fraction of a particle over to the next
 * step.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/render/Renderer.h"
#include "platform/system/Random.h"

namespace platform {

namespace {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

/// A value that changes evenly over a particle's life.
struct Ramp {
    float atBirth, atDeath;
    // `ratio` is age over lifespan, from 0 to 1: a ramp from 20 to 4 gives 16 at 0.25.
    float at(float ratio) const { return atBirth + (atDeath - atBirth) * ratio; }
};

}  // namespace

/// Only the flight is stepped; the rest follows from the particle's age when it is drawn.
struct ParticleSystem::Particle {
    float age, lifespan;
    float x, y;
    float speedX, speedY;
    float birthX, birthY;
    float radialAcceleration, tangentialAcceleration;
    Ramp size, rotation;
    std::array<Ramp, 4> color;
    Ramp orbitRadius, orbitAngle;
};

// Thousands of particles are born in a burst. They draw on a quick generator of their own, so that how many
// there are does not change what chance does elsewhere.
ParticleSystem::ParticleSystem(EmitterConfig config, TexturePtr texture)
    : config_(std::move(config)),
      texture_(std::move(texture)),
      emitter_(config_.sourcePosition),
      noise_(static_cast<std::uint32_t>(Random::next() * std::numeric_limits<std::uint32_t>::max()) | 1) {
    // The parameters have been moved from by now, so only the members may be read here. `emitter_`
    // is initialized from `config_`, which must stay declared before it. The low bit set in
    // `noise_` keeps that state from being 0, which the shifts in `vary` could not leave again.
    if (!texture_) throw std::invalid_argument("A particle system needs a texture");
    setBlendMode(config_.blendMode);
}

// Defined here because `Particle` is complete only in this file, and destroying the vector needs
// its full type.
ParticleSystem::~ParticleSystem() = default;

// Replaces the time that was left rather than adding to it. With the default of infinity the
// subtraction in `emit` leaves infinity, so emission goes on until `stop`.
void ParticleSystem::start(double seconds) {
    emissionLeft_ = seconds;
}

// Clearing leaves nothing active for the next `advanceTime` to see, so no `Event::COMPLETE`
// follows. Without clearing, the event comes when the last particle dies.
void ParticleSystem::stop(bool clearParticles) {
    emissionLeft_ = 0;
    if (clearParticles) particles_.clear();
}

int ParticleSystem::numParticles() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::advanceTime(double seconds) {
    // Noted before anything changes, so that the event is sent only in the step in which the
    // system runs dry, and not again in idle steps after it.
    const bool wasActive = isEmitting() || !particles_.empty();
    for (std::size_t i = 0; i < particles_.size();) {
        move(particles_[i], static_cast<float>(seconds));
        if (particles_[i].age < particles_[i].lifespan) {
            ++i;
        } else {
            // The last particle fills the gap, which avoids shifting the rest but changes the
            // drawing order. `i` stays where it is, because the particle that has just arrived has
            // not been moved in this step.
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
    // Emission comes after the loop, since `emit` has already moved the newborn by their share of
    // this step.
    if (isEmitting()) emit(seconds);
    if (wasActive && !isEmitting() && particles_.empty()) dispatchEventWith(Event::COMPLETE);
}

void ParticleSystem::emit(double seconds) {
    const double emitting = std::min(seconds, emissionLeft_);
    emissionLeft_ -= emitting;
    // The emission time has been used up by now, so an emitter with no lifespan still comes to its
    // end. The test also guards the division below.
    if (config_.lifespan.value <= 0) return;

    const double perSecond = config_.maxParticles / config_.lifespan.value;
    // With 100 particles and a lifespan of 2 s, 50 are due per second. A step of 0.05 s owes 2.5:
    // the first is born 0.03 s before the end of the step, the second 0.01 s, and 0.5 stays owed.
    for (owed_ += emitting * perSecond; owed_ >= 1; --owed_) {
        // A full system still pays off what it owes, so no backlog bursts out when room appears.
        if (numParticles() >= config_.maxParticles) continue;
        // Each is born at its own moment within the step, or a stream would come in clumps.
        Particle particle = newParticle();
        move(particle, static_cast<float>((owed_ - 1) / perSecond));
        // Variance can bring a lifespan down to 0 or below. Such a particle fails this test, so
        // `render` can divide by the lifespan.
        if (particle.age < particle.lifespan) particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const auto sizeOf = [this](const EmitterConfig::Spread& spread) { return std::max(vary(spread), 0.0F); };
    const auto angleOf = [this](const EmitterConfig::Spread& spread) { return vary(spread) * RADIANS_PER_DEGREE; };
    const float heading = angleOf(config_.angle);
    const float speed = vary(config_.speed);

    // The age is left out and so starts at 0. The place of birth is the emitter itself, without
    // the variance, because radial and tangential pull are measured from there.
    Particle particle{
        .lifespan = vary(config_.lifespan),
        .x = vary({emitter_.x, config_.sourcePositionVariance.x}),
        .y = vary({emitter_.y, config_.sourcePositionVariance.y}),
        .speedX = speed * std::cos(heading),
        .speedY = speed * std::sin(heading),
        .birthX = static_cast<float>(emitter_.x),
        .birthY = static_cast<float>(emitter_.y),
        .radialAcceleration = vary(config_.radialAcceleration),
        .tangentialAcceleration = vary(config_.tangentialAcceleration),
        .size = {sizeOf(config_.startSize), sizeOf(config_.finishSize)},
        .rotation = {angleOf(config_.startRotation), angleOf(config_.endRotation)},
    };
    for (std::size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = {vary(config_.startColor[i]), vary(config_.finishColor[i])};
    }
    // An orbit runs from the largest radius to the smallest. The end angle is the rate times this
    // particle's own lifespan: 90 degrees a second over 2 s ends 180 degrees further on.
    if (config_.isRadial) {
        particle.orbitRadius = {vary(config_.maxRadius), vary(config_.minRadius)};
        particle.orbitAngle = {heading, heading + angleOf(config_.rotatePerSecond) * particle.lifespan};
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Orbits follow from the age alone and use the emitter's present place, so circling particles
    // move along with it. Free ones keep to the place where they were born.
    if (config_.isRadial) {
        const float ratio = particle.age / particle.lifespan;
        const float radius = particle.orbitRadius.at(ratio);
        particle.x = static_cast<float>(emitter_.x) + radius * std::cos(particle.orbitAngle.at(ratio));
        particle.y = static_cast<float>(emitter_.y) + radius * std::sin(particle.orbitAngle.at(ratio));
        return;
    }

    auto pullX = static_cast<float>(config_.gravity.x);
    auto pullY = static_cast<float>(config_.gravity.y);
    if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
        // Keeps the division below from being one by 0 at the place of birth, where the offset is
        // 0 and so gives no pull.
        constexpr float NEAREST = 0.01F;
        const float awayX = particle.x - particle.birthX;
        const float awayY = particle.y - particle.birthY;
        const float distance = std::max(std::sqrt(awayX * awayX + awayY * awayY), NEAREST);
        // The offset over the distance is a unit vector outwards, and (-y, x) is the same vector
        // turned by a quarter. At offset (3, 4), a radial acceleration of 10 pulls by (6, 8) and a
        // tangential one of 10 by (-8, 6).
        pullX += (awayX * particle.radialAcceleration - awayY * particle.tangentialAcceleration) / distance;
        pullY += (awayY * particle.radialAcceleration + awayX * particle.tangentialAcceleration) / distance;
    }
    // The speed is updated before the position, so the pull already counts in this step.
    particle.speedX += pullX * seconds;
    particle.speedY += pullY * seconds;
    particle.x += particle.speedX * seconds;
    particle.y += particle.speedY * seconds;
}

// One xorshift step for each number drawn. Read as signed and divided by 2^31, the state lies from
// -1 up to just below 1: 0x40000000 is 0.5, which makes 12 of a value of 10 with a variance of 4.
float ParticleSystem::vary(const EmitterConfig::Spread& spread) {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    const double plusOrMinusOne = static_cast<std::int32_t>(noise_) * 0x1p-31;
    return static_cast<float>(spread.value + spread.variance * plusOrMinusOne);
}

void ParticleSystem::render(Renderer& renderer) {
    const double aspect = texture_->height() / texture_->width();
    for (const Particle& particle : particles_) {
        const float ratio = particle.age / particle.lifespan;
        const double size = particle.size.at(ratio);
        // Scales the unit square and puts its middle on the origin, so that the rotation that
        // follows turns the particle about its own centre. The size is the width, and the height
        // follows from `aspect`.
        const Matrix centered{size, 0, 0, size * aspect, -size / 2, -size * aspect / 2};
        const float angle = particle.rotation.at(ratio);
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        const auto& [red, green, blue, alpha] = particle.color;
        renderer.drawTexture(*texture_, centered.then({cos, sin, -sin, cos, particle.x, particle.y}),
                             {red.at(ratio), green.at(ratio), blue.at(ratio), alpha.at(ratio)});
    }
}

}  // namespace platform
