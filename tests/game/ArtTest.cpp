/*
 * Checks that the names found in the config tables, or composed from mission and chapter numbers,
 * lead to real symbols, bones and animations. The tests walk the tables, form each id and look it
 * up in the libraries and the skeleton factory, which are global and not passed in. Most checks go
 * on after a failure and print the id, so that one run lists all that is absent.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/FactoryMonsters.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "reel/display/Library.h"
#include "support/GameHarness.h"

namespace korvath::test {
namespace {

/// The baked content has everything that the level asks for by name.
class Art : public testing::Test {
protected:
    // Wants exactly one match, so a symbol that was baked twice fails just like one that is
    // absent.
    static void expectAmong(const std::vector<std::string>& symbols, std::string_view id) {
        EXPECT_EQ(std::ranges::count(symbols, id), 1) << id;
    }

    // The tests never name this member. It is here because a harness has to exist around each of
    // them.
    GameHarness game;
};

TEST_F(Art, EveryCharacterHasItsAnimationsAndPhagienItsTentacles) {
    const std::vector ofHeroes{"idle", "up", "down", "damage0", "damage1", "damage2"};
    const std::vector ofCompanions{"idle", "up", "down", "special"};
    for (const auto& row : Config::CHARACTER_PROPERTIES | std::views::drop(1)) {
        const auto armature = FactoryMonsters::boneFactory->buildArmature(fmt::format("char_{}", row.id));
        for (const char* animation : row.type == CharacterType::Hero ? ofHeroes : ofCompanions) {
            EXPECT_TRUE(armature->hasAnimation(animation)) << row.id << " lacks " << animation;
        }
    }

    const auto phagien = FactoryMonsters::boneFactory->buildArmature("char_phagien");
    // The last row of the table sets the count, so the greatest number of tentacles has to stay
    // there, or bones would go unchecked. With 3 the ids run from char_pha_tentacle_0_1 to
    // char_pha_tentacle_2_2.
    for (int i = 0; i < Config::CHARACTER_PROPERTIES_PHAGIEN_TENTACLE_CONFIG.back().activeTentacles; ++i) {
        for (const int part : {1, 2}) {
            const auto bone = fmt::format("char_pha_tentacle_{}_{}", i, part);
            EXPECT_TRUE(phagien->getBone(bone)) << bone;
        }
    }
}

TEST_F(Art, EveryBonusGadgetAndBulletHasItsPicture) {
    const auto movies = Vars::library->movieSymbols();
    for (const char* id : {"pow_coin", "pow_power", "pow_super", "gadget_obstacle_warning", "gadget_sutura_net"}) {
        expectAmong(movies, id);
    }
    for (const char* id : {"gadget_gamma_sight", "sutura_hero_shield", "mc_bullet_tentacle_end",
                           "mc_bullet_tentacle_part", "mon_sayr_mucus"}) {
        EXPECT_TRUE(Vars::library->hasSymbol(id)) << id;
    }

    const auto images = Vars::library->imageSymbols();
    for (const char* id : {"par_tex_round", "mc_particle_tex_phagien_hit"}) expectAmong(images, id);
    // A bullet has to name all three pictures, whereas a monster in the loop below may leave its
    // death texture empty.
    for (const auto& row : Config::BULLETS) {
        for (const auto id : {row.model, row.effects.tailTex, row.effects.hitPsTex}) expectAmong(images, id);
    }
    for (const auto& row : Config::ENEMY_MONSTERS_PROPS) {
        if (!row.deathParticleTex.empty()) expectAmong(images, row.deathParticleTex);
    }
}

TEST_F(Art, EveryMissionHasItsPlanesAndEveryChapterItsBackground) {
    const auto images = Vars::library->imageSymbols();
    for (int mission = 1; mission <= Config::LEVELS_COUNT; ++mission) {
        const int chapter = Config::chapterOf(mission);
        expectAmong(images,
                    fmt::format("chapter_{}_level_{}_particle_texture", chapter, Config::levelInChapter(mission)));
        for (const char* plane : {"action", "front", "mid", "over"}) {
            const auto id = fmt::format("mc_level_{}_{}", mission, plane);
            // Stops the test at the first gap, since the action plane is built right after this
            // loop. Chapters count from 1 and the libraries from 0, hence the subtraction.
            ASSERT_TRUE(Vars::libChapters.at(chapter - 1)->hasSymbol(id)) << id;
        }
        // Without a carrier a slave has no speed, and would hang at the edge of the screen for the whole mission.
        const auto layout =
            Vars::libChapters.at(chapter - 1)->createDisplayObject(fmt::format("mc_level_{}_action", mission));
        EXPECT_FALSE(layout->getChildByName("mc_mon_sayrix_slave")) << "mission " << mission;
    }
    for (int chapter = 1; chapter <= Config::CHAPTERS_COUNT; ++chapter) {
        // Pieces count from 0, unlike chapters. The drifting ones are sought in the chapter's own
        // library and the backdrops in the separate one for backgrounds.
        for (int i = 0; i < Config::levelBgGarbagePiecesQuantity; ++i) {
            const auto drifting = fmt::format("chapter_{}_plane_random_{}", chapter, i);
            EXPECT_TRUE(Vars::libChapters.at(chapter - 1)->hasSymbol(drifting)) << drifting;
            const auto backdrop = fmt::format("chapter_{}_plane_back_part_{}", chapter, i);
            EXPECT_TRUE(Vars::libChapterBacks.at(chapter - 1)->hasSymbol(backdrop)) << backdrop;
        }
    }
}

}  // namespace
}  // namespace korvath::test
