#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/animation/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/particles/EmitterConfig.h"
#include "platform/render/Texture.h"

namespace platform {

/// An emitter and its particles. It emits `maxParticles` in one lifespan, takes no touches and has no size.
/// It dispatches `Event::COMPLETE` when it has stopped emitting and its last particle has died.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    /// Not yet emitting, with the emitter at the configuration's source position.
    ParticleSystem(EmitterConfig config, TexturePtr texture);
    ~ParticleSystem() override;

    void start(double seconds = std::numeric_limits<double>::infinity());
    /// The particles live on, unless `clearParticles` is set.
    void stop(bool clearParticles = false);
    bool isEmitting() const { return emissionLeft_ > 0; }
    int numParticles() const;

    double emitterX() const { return emitter_.x; }
    double emitterY() const { return emitter_.y; }
    void setEmitter(double x, double y) { emitter_ = {x, y}; }

    int maxNumParticles() const { return config_.maxParticles; }
    /// The rate of emission follows it.
    void setMaxNumParticles(int count) { config_.maxParticles = std::max(count, 0); }
    const EmitterConfig& config() const { return config_; }
    const TexturePtr& texture() const { return texture_; }

    void advanceTime(double seconds) override;
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rectangle{}); }
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Renderer& renderer) override;

private:
    struct Particle;

    void emit(double seconds);
    Particle newParticle();
    void move(Particle& particle, float seconds) const;
    float vary(const EmitterConfig::Spread& spread);

    EmitterConfig config_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
    Point emitter_;
    double emissionLeft_ = 0;
    double owed_ = 0;  ///< the fraction of a particle that is due
    std::uint32_t noise_;
};

}  // namespace platform
