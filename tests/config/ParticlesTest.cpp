/*
 * Tests the particle effect table at three stages: the XML text of each effect, the EmitterConfig
 * parsed from it, and the systems that Config::getParticleSystem builds by name. The fixture puts
 * a library with a single image into the global Vars::library, from which requests that pass no
 * library take their texture. It is torn down after each test, so the tests do not depend on their
 * order.
 */
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "app/Vars.h"
#include "config/Config.h"
#include "config/ConfigParticles.h"
#include "platform/particles/ParticleSystem.h"
#include "reel/display/ImageCreator.h"
#include "reel/display/LibraryImpl.h"

namespace korvath {
namespace {

using platform::EmitterConfig;

// The same texture goes to the image creator and into the library's list of base textures. The
// tests compare textures and count particles but never look at pixels, so 4 by 4 is enough.
std::shared_ptr<reel::Library> libraryWithImage(const std::string& id) {
    const auto texture = platform::Texture::fromBitmap(platform::Bitmap(4, 4));
    const auto image = std::make_shared<reel::ImageCreator>(texture, platform::Point{}, id);
    return std::make_shared<reel::LibraryImpl>(reel::LibraryImpl::Creators{{id, image}},
                                               reel::LibraryImpl::BaseTextures{texture});
}

class Particles : public testing::Test {
protected:
    Particles() { Vars::library = libraryWithImage("par_tex_round"); }
    ~Particles() override { Vars::reset(); }
};

TEST_F(Particles, EveryEffectIsAWholeDocumentThatShowsSomething) {
    // An exact count, so adding or removing an effect means changing this number too.
    EXPECT_EQ(ConfigParticles::all().size(), 64U);
    for (const auto& [name, xml] : ConfigParticles::all()) {
        SCOPED_TRACE(name);
        pugi::xml_document document;
        // Stops the whole test at the first malformed document, since the checks below need a
        // parsed one.
        ASSERT_TRUE(document.load_string(xml.c_str()));
        // A misspelt key would stand beside the one it was meant to replace.
        const auto keys = document.child("particleEmitterConfig");
        // A repeated key counts each time it occurs. That is how chapter_3_level_2 comes to 38:
        // its document has two texture elements.
        const auto expectedKeys = name == "par_ui_mission_button"                 ? 36
                                  : name == "chapter_3_level_2_back_particle_xml" ? 38
                                                                                  : 37;
        EXPECT_EQ(std::distance(keys.begin(), keys.end()), expectedKeys);

        const auto system = Config::getParticleSystem(name, "par_tex_round");
        EXPECT_FALSE(system->config().isRadial);
        EXPECT_GT(system->config().startColor[3].value, 0);
        // A new system does not emit, so it has to be started before the 0.2 s step that must
        // yield a particle.
        system->start();
        system->advanceTime(0.2);
        EXPECT_GT(system->numParticles(), 0);
    }
}

TEST_F(Particles, EveryMissionHasABackground) {
    for (int level = 1; level <= Config::LEVELS_COUNT; ++level) {
        const auto name = fmt::format("chapter_{}_level_{}_back_particle_xml", Config::chapterOf(level),
                                      Config::levelInChapter(level));
        EXPECT_TRUE(ConfigParticles::all().contains(name)) << name;
    }
}

TEST_F(Particles, AnEffectsOwnKeysWinOverItsBasesAndLaterBasesOverEarlierOnes) {
    // fromXml sees nothing but this text, so the bases must already be merged into what all()
    // returns.
    const auto powerUp = EmitterConfig::fromXml(ConfigParticles::all().at("par_bonus_powerup"));
    EXPECT_EQ(powerUp.maxParticles, 1000);
    EXPECT_NEAR(powerUp.gravity.y, 794.77, 1e-3);

    const auto rushing = EmitterConfig::fromXml(ConfigParticles::all().at("chapter_4_level_4_back_particle_xml"));
    EXPECT_EQ(rushing.speed.value, 200);
    EXPECT_EQ(rushing.gravity.y, -300);

    // A key that an effect gives twice replaces its bases' and stays twice, in its order.
    pugi::xml_document twoTextures;
    twoTextures.load_string(ConfigParticles::all().at("chapter_3_level_2_back_particle_xml").c_str());
    std::vector<std::string> textures;
    // ElementsAre compares the order as well, so swapping the two textures would fail.
    for (const auto texture : twoTextures.document_element().children("texture")) {
        textures.emplace_back(texture.attribute("name").value());
    }
    EXPECT_THAT(textures, testing::ElementsAre("par_tex_round", "chapter_3_level_2_particle_texture"));
}

TEST_F(Particles, EachRequestBuildsAnUnstartedSystemOfItsOwn) {
    const auto first = Config::getParticleSystem("par_ui_main_menu1");
    // These changes would show up below if systems were cached by name: the second request would
    // give 5 particles, an emitter at (1, 2) and a running system instead of 191, (683, 0) and an
    // idle one.
    first->setMaxNumParticles(5);
    first->setEmitter(1, 2);
    first->start();

    const auto second = Config::getParticleSystem("par_ui_main_menu1");
    EXPECT_EQ(second->texture(), Vars::library->getImageTexture("par_tex_round"));
    EXPECT_EQ(second->maxNumParticles(), 191);
    EXPECT_EQ(second->emitterX(), 683);
    EXPECT_EQ(second->emitterY(), 0);
    EXPECT_FALSE(second->isEmitting());
}

TEST_F(Particles, TheCallersTextureAndLibraryWinAndOnlyTheLibraryRaisesErrors) {
    const auto other = libraryWithImage("splash");
    EXPECT_EQ(Config::getParticleSystem("par_phagien_hit", "splash", other)->texture(),
              other->getImageTexture("splash"));
    // The fixture's library knows only par_tex_round, so the name found in the other library fails
    // here. The lambda lets the matcher make the call itself and catch what it throws.
    EXPECT_THAT([] { Config::getParticleSystem("par_phagien_hit", "splash"); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("No such id 'splash'")));

    // An unknown effect gives a null pointer rather than an exception, even when the name has the
    // right form, as the one for chapter 8 does.
    for (const auto* name : {"", "chapter_8_level_1_back_particle_xml", "emitter"}) {
        EXPECT_EQ(Config::getParticleSystem(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace korvath
