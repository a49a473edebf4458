/*
 * Reads an emitter configuration from XML and runs a particle system through simulated time,
 * counting live particles and completion events. Time advances by eighths of a second, which
 * binary floating point holds exactly, so no rounding error builds up.
 */
#include <gtest/gtest.h>

#include "platform/particles/ParticleSystem.h"

namespace platform {
namespace {

constexpr std::string_view EMITTER_XML = R"(<particleEmitterConfig>
    <texture name="spark"/><sourcePosition x="683" y=".5"/><maxParticles value="200.75"/>
    <particleLifeSpan value="2 "/><duration value="0"/><emitterType value="50"/>
    <blendFuncSource value="770"/><blendFuncDestination value="1"/></particleEmitterConfig>)";

TEST(Particles, AConfigurationIsReadLeniently) {
    const auto config = EmitterConfig::fromXml(EMITTER_XML);
    EXPECT_EQ(config.sourcePosition, (Point{683, 0.5}));
    // The fraction in "200.75" is dropped, and the space in "2 " does no harm. Cutting the text at
    // 60 characters ends it inside a tag, which is an error.
    EXPECT_EQ(config.maxParticles, 200);
    EXPECT_EQ(config.lifespan.value, 2);
    EXPECT_EQ(config.blendMode, BlendMode::Add);
    EXPECT_FALSE(config.isRadial);
    EXPECT_THROW(EmitterConfig::fromXml(EMITTER_XML.substr(0, 60)), std::runtime_error);
}

TEST(Particles, ABurstEmitsForItsTimeAndCompletesWithItsLastParticle) {
    ParticleSystem system(EmitterConfig::fromXml(EMITTER_XML), Texture::fromBitmap(Bitmap(2, 2)));
    int completions = 0;
    system.addEventListener(system, Event::COMPLETE, [&] { ++completions; });
    const auto play = [&](int eighths) {
        while (eighths-- > 0) system.advanceTime(0.125);
    };

    // A second without a start must emit nothing, or the count below would be too high.
    play(8);
    system.start(0.3);
    play(8);
    // 200 particles living 2 s make 100 a second, so 0.3 s gives about 30. After 1 s all are still
    // alive, though emission has ended.
    EXPECT_NEAR(system.numParticles(), 30, 1);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_EQ(completions, 0);
    // At 3 s even the last particle, born at about 0.3 s, is past its 2 s.
    play(16);
    EXPECT_EQ(completions, 1);

    system.setMaxNumParticles(20);
    system.start();
    play(80);
    // After 10 s the first particles are long dead, so a count near the new limit shows that
    // emission goes on without a set time.
    EXPECT_NEAR(system.numParticles(), 19, 1);
}

}  // namespace
}  // namespace platform
