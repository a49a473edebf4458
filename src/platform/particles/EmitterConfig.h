#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/geom/Point.h"
#include "platform/render/BlendMode.h"

namespace platform {

/// How an emitter's particles are born and move. Angles are in degrees, clockwise from the right.
struct EmitterConfig {
    /// A value from which each particle differs by up to `variance` either way.
    struct Spread {
        double value = 0;
        double variance = 0;
    };
    /// Red, green, blue and alpha, each from 0 to 1.
    using Color = std::array<Spread, 4>;

    /// Reads a "particleEmitterConfig" document; what it leaves out is 0. Throws `std::runtime_error` if it is none.
    static EmitterConfig fromXml(std::string_view xml);

    std::string texture;
    int maxParticles = 0;
    BlendMode blendMode = BlendMode::Add;
    Point sourcePosition, sourcePositionVariance;
    Spread lifespan;  ///< s
    Spread angle;
    Spread startSize, finishSize;  ///< px
    Spread startRotation, endRotation;
    Color startColor, finishColor;

    // Particles that fly freely.
    Spread speed;   ///< px/s
    Point gravity;  ///< px/s²
    Spread radialAcceleration, tangentialAcceleration;

    // Particles that circle the emitter instead.
    bool isRadial = false;
    Spread maxRadius, minRadius, rotatePerSecond;
};

}  // namespace platform
