/*
 * Builds a particle system from an effect's document and a texture out of a library, giving null
 * when the effect, the texture id, the library or the texture is missing.
 */
#include "config/Config.h"

#include <utility>

#include "app/Vars.h"
#include "config/ConfigParticles.h"
#include "platform/particles/ParticleSystem.h"
#include "reel/display/Library.h"

namespace korvath {

std::shared_ptr<platform::ParticleSystem> Config::getParticleSystem(std::string_view psXMLName,
                                                                    std::string_view psTextureName,
                                                                    const std::shared_ptr<reel::Library>& lib) {
    const auto& effects = ConfigParticles::all();
    const auto effect = effects.find(psXMLName);
    if (effect == effects.end()) return nullptr;

    auto emitter = platform::EmitterConfig::fromXml(effect->second);
    // This may be a view into `emitter.texture`, so `emitter` can be moved from only after the
    // texture lookup, the last use of the id.
    const std::string_view textureId = psTextureName.empty() ? std::string_view(emitter.texture) : psTextureName;
    const auto& library = lib ? lib : Vars::library;
    if (textureId.empty() || !library) return nullptr;

    auto texture = library->getImageTexture(textureId);
    if (!texture) return nullptr;
    return std::make_shared<platform::ParticleSystem>(std::move(emitter), std::move(texture));
}

}  // namespace korvath
