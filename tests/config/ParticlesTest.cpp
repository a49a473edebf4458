#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "app/Vars.h"
#include "config/Config.h"
#include "config/ConfigParticles.h"
#include "platform/particles/ParticleSystem.h"
#include "reel/display/Library.h"

namespace korvath {
namespace {

using platform::EmitterConfig;

/// A library of one image.
class OneImage : public reel::Library {
public:
    explicit OneImage(std::string id) : id_(std::move(id)) {}

    platform::TexturePtr getImageTexture(std::string_view id) const override {
        if (id != id_) throw std::out_of_range("no such image");
        return texture;
    }
    bool hasSymbol(std::string_view id) const override { return id == id_; }
    std::vector<std::string> imageSymbols() const override { return {id_}; }
    std::vector<std::string> movieSymbols() const override { return {}; }
    std::shared_ptr<reel::Movie> createMovie(std::string_view) const override { return {}; }
    std::shared_ptr<platform::Image> createImage(std::string_view) const override { return {}; }
    std::shared_ptr<platform::Sprite> createSprite(std::string_view) const override { return {}; }
    std::shared_ptr<platform::Sprite> createDisplayObject(std::string_view) const override { return {}; }
    void dispose() override {}

    platform::TexturePtr texture = platform::Texture::fromBitmap(platform::Bitmap(4, 4));

private:
    std::string id_;
};

class Particles : public testing::Test {
protected:
    Particles() { Vars::library = main; }
    ~Particles() override { Vars::reset(); }

    std::shared_ptr<OneImage> main = std::make_shared<OneImage>("par_tex_round");
};

TEST_F(Particles, EveryEffectIsAWholeDocumentThatShowsSomething) {
    EXPECT_EQ(ConfigParticles::all().size(), 64U);
    for (const auto& [name, xml] : ConfigParticles::all()) {
        SCOPED_TRACE(name);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml.c_str()));
        // A misspelt key would stand beside the one it was meant to replace.
        const auto keys = document.child("particleEmitterConfig");
        EXPECT_EQ(std::distance(keys.begin(), keys.end()), name == "par_ui_mission_button" ? 36 : 37);

        const auto system = Config::getParticleSystem(name, "par_tex_round");
        EXPECT_FALSE(system->config().isRadial);
        EXPECT_GT(system->config().startColor[3].value, 0);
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
    const auto powerUp = EmitterConfig::fromXml(ConfigParticles::all().at("par_bonus_powerup"));
    EXPECT_EQ(powerUp.maxParticles, 1000);
    EXPECT_NEAR(powerUp.gravity.y, 794.77, 1e-3);

    const auto rushing = EmitterConfig::fromXml(ConfigParticles::all().at("chapter_4_level_4_back_particle_xml"));
    EXPECT_EQ(rushing.speed.value, 200);
    EXPECT_EQ(rushing.gravity.y, -300);
}

TEST_F(Particles, EachRequestBuildsAnUnstartedSystemOfItsOwn) {
    const auto first = Config::getParticleSystem("par_ui_main_menu1");
    first->setMaxNumParticles(5);
    first->setEmitter(1, 2);
    first->start();

    const auto second = Config::getParticleSystem("par_ui_main_menu1");
    EXPECT_EQ(second->texture(), main->texture);
    EXPECT_EQ(second->maxNumParticles(), 191);
    EXPECT_EQ(second->emitterX(), 683);
    EXPECT_EQ(second->emitterY(), 0);
    EXPECT_FALSE(second->isEmitting());
}

TEST_F(Particles, TheCallersTextureAndLibraryWinAndOnlyTheLibraryRaisesErrors) {
    const auto other = std::make_shared<OneImage>("splash");
    EXPECT_EQ(Config::getParticleSystem("par_phagien_hit", "splash", other)->texture(), other->texture);
    EXPECT_THROW(Config::getParticleSystem("par_phagien_hit", "splash"), std::out_of_range);

    for (const auto* name : {"", "chapter_8_level_1_back_particle_xml", "emitter"}) {
        EXPECT_EQ(Config::getParticleSystem(name), nullptr) << name;
    }
    main->texture = nullptr;
    EXPECT_EQ(Config::getParticleSystem("par_bonus_coin"), nullptr);
}

}  // namespace
}  // namespace korvath
