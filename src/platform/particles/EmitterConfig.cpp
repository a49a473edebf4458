/*
 * Turns a particle configuration in XML into an `EmitterConfig`. `fromXml` parses the text, checks
 * the root element, and then fills the fields through small lambdas that build on one another:
 * `number` reads one attribute, `point` and `spread` pair two numbers, and `color` gathers four
 * spreads. Apart from the particle limit and the blend mode, the numbers are taken over as they
 * stand.
 */
#include "platform/particles/EmitterConfig.h"

#include <algorithm>
#include <stdexcept>

#include <pugixml.hpp>

namespace platform {

namespace {

constexpr int RADIAL_EMITTER = 1;
constexpr double MAX_PARTICLES = 16384;

/// From OpenGL's codes for the two blend factors.
BlendMode blendModeOf(double source, double destination) {
    // The destination is tested first and settles the matter for adding and screening. Source 774
    // with destination 771 gives Multiply, 774 with 1 gives Add, and two absent factors, read as 0
    // and 0, give Normal.
    constexpr int ONE = 1, ONE_MINUS_SOURCE_COLOR = 769, DESTINATION_COLOR = 774;
    if (destination == ONE) return BlendMode::Add;
    if (destination == ONE_MINUS_SOURCE_COLOR) return BlendMode::Screen;
    return source == DESTINATION_COLOR ? BlendMode::Multiply : BlendMode::Normal;
}

}  // namespace

EmitterConfig EmitterConfig::fromXml(std::string_view xml) {
    pugi::xml_document document;
    const bool isWellFormed = document.load_buffer(xml.data(), xml.size());
    // pugixml returns an empty node for a missing child, so this lookup is harmless even after
    // failed parsing, and one test below covers both cases.
    const auto root = document.child("particleEmitterConfig");
    if (!isWellFormed || !root) throw std::runtime_error("Not a particle emitter configuration");

    // A missing element or attribute yields an empty handle whose `as_double` is 0, so no key
    // needs a check of its own. A misspelt key therefore reads as 0 without any error.
    const auto number = [&](const char* key, const char* attribute = "value") {
        return root.child(key).attribute(attribute).as_double();
    };
    const auto point = [&](const char* key) { return Point{number(key, "x"), number(key, "y")}; };
    // The variance has its own key because the format does not derive it regularly from the first:
    // names differ in capitals and in abbreviations, and XML tells capitals apart.
    const auto spread = [&](const char* key, const char* varianceKey, const char* attribute = "value") {
        return Spread{number(key, attribute), number(varianceKey, attribute)};
    };
    const auto color = [&](const char* key, const char* varianceKey) {
        return Color{spread(key, varianceKey, "red"), spread(key, varianceKey, "green"),
                     spread(key, varianceKey, "blue"), spread(key, varianceKey, "alpha")};
    };

    // The particle limit is cut to `MAX_PARTICLES` before the cast, since a double too large for
    // `int` must not be converted: 50000 becomes 16384. Zero, negative numbers and NaN fail the
    // comparison and give 0.
    return {
        .texture = root.child("texture").attribute("name").value(),
        .maxParticles =
            number("maxParticles") > 0 ? static_cast<int>(std::min(number("maxParticles"), MAX_PARTICLES)) : 0,
        .blendMode = blendModeOf(number("blendFuncSource"), number("blendFuncDestination")),
        .sourcePosition = point("sourcePosition"),
        .sourcePositionVariance = point("sourcePositionVariance"),
        .lifespan = spread("particleLifeSpan", "particleLifespanVariance"),
        .angle = spread("angle", "angleVariance"),
        .startSize = spread("startParticleSize", "startParticleSizeVariance"),
        .finishSize = spread("finishParticleSize", "FinishParticleSizeVariance"),
        .startRotation = spread("rotationStart", "rotationStartVariance"),
        .endRotation = spread("rotationEnd", "rotationEndVariance"),
        .startColor = color("startColor", "startColorVariance"),
        .finishColor = color("finishColor", "finishColorVariance"),
        .speed = spread("speed", "speedVariance"),
        .gravity = point("gravity"),
        .radialAcceleration = spread("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = spread("tangentialAcceleration", "tangentialAccelVariance"),
        .isRadial = number("emitterType") == RADIAL_EMITTER,
        .maxRadius = spread("maxRadius", "maxRadiusVariance"),
        .minRadius = spread("minRadius", "minRadiusVariance"),
        .rotatePerSecond = spread("rotatePerSecond", "rotatePerSecondVariance"),
    };
}

}  // namespace platform
