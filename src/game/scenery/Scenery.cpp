/*
 * Creates the decorative layers of a level from its number and table row, and moves them on from
 * one update call. The middle, front and over layers are symbols of the chapter library, while the
 * back and random ones need only the chapter number and a speed. Particles are optional and hang
 * in a sprite of their own.
 */
#include "game/scenery/Scenery.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/ArtNames.h"
#include "config/Config.h"
#include "platform/particles/ParticleSystem.h"
#include "reel/display/Library.h"

namespace korvath {

namespace {

std::shared_ptr<ParallaxPlane> createPlane(int levelNumber, std::string_view suffix, double speed, std::string name) {
    const auto symbol = ArtNames::layout(levelNumber, suffix);
    // The library object is only a carrier: the plane takes its children and disposes it. The
    // temporary lives until the whole statement ends, so the reference holds throughout the
    // constructor.
    auto plane = std::make_shared<ParallaxPlane>(*Vars::libraryChapter()->createDisplayObject(symbol));
    plane->speed = speed;
    plane->setName(std::move(name));
    return plane;
}

std::shared_ptr<platform::ParticleSystem> createBackParticles(int levelNumber) {
    const auto level = fmt::format("{}{}_level_{}", Config::LIB_LEV_CHAPTER_PREF, Config::chapterOf(levelNumber),
                                   Config::levelInChapter(levelNumber));
    // Every mission's texture lies in the main library, not in its chapter's.
    return Config::getParticleSystem(level + "_back_particle_xml", level + "_particle_texture", Vars::library);
}

}  // namespace

Scenery::Scenery(int levelNumber, const LevelRow& row, const std::shared_ptr<platform::Juggler>& juggler)
    : bgPlaneBack(std::make_shared<BackPlane>(Config::chapterOf(levelNumber), row.speed * row.speedBackMult)),
      bgParticlePlane(std::make_shared<platform::Sprite>()),
      bgPlaneMid(createPlane(levelNumber, Config::LIB_LEV_SUFF_MID, row.speed * row.speedMidMult, "parallax_MID")),
      bgPlaneRandom(std::make_shared<GarbagePlane>(Config::chapterOf(levelNumber), row.speed)),
      bgPlaneFront(createPlane(levelNumber, Config::LIB_LEV_SUFF_FRONT, row.speed, "parallax_FRONT")),
      bgPlaneOver(createPlane(levelNumber, Config::LIB_LEV_SUFF_OVER, row.speed, "parallax_OVER")),
      backPS_(createBackParticles(levelNumber)) {
    // Replaces the scale that the plane took over from its library symbol.
    bgPlaneMid->setScale(Config::LEVEL_MID_PLANE_SCALE);
    for (const auto& plane : {bgPlaneMid, bgPlaneFront, bgPlaneOver}) plane->addAnimationsToJuggler(juggler);
    // Without a particle system bgParticlePlane stays an empty sprite rather than a null pointer.
    if (backPS_) bgParticlePlane->addChild(backPS_)->start();
}

// Only the particles may be missing here. A default-constructed Scenery has null planes and must
// be replaced before the first update.
void Scenery::update(double time) {
    bgPlaneBack->onUpdate(time);
    bgPlaneFront->onUpdate(time);
    bgPlaneOver->onUpdate(time);
    bgPlaneMid->onUpdate(time);
    bgPlaneRandom->onUpdate(time);
    // The particles are not on the juggler, so this call alone drives them; adding them there too
    // would run them twice as fast.
    if (backPS_) backPS_->advanceTime(time);
}

}  // namespace korvath
