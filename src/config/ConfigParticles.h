#pragma once

#include <functional>
#include <map>
#include <string>

namespace korvath {

/// The game's particle effects, which `Config::getParticleSystem` builds.
///
/// Their sources are in config/particles/. An effect there names only what sets it apart: its `base` attribute lists
/// the effects and templates whose keys it starts from, later ones over earlier ones.
class ConfigParticles {
public:
    ConfigParticles() = delete;

    using Documents = std::map<std::string, std::string, std::less<>>;

    /// Every effect by name, each as a whole "particleEmitterConfig" document.
    static const Documents& all();
};

}  // namespace korvath
